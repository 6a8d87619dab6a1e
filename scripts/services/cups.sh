# A private CUPS server with one PDF queue "VexmoraPDF" for the printing tests (sourced by scripts/test.sh).
# The cups-pdf backend reads its settings only from /etc/cups, so cupsd runs in a mount namespace of its
# own in which a private folder is bound over /etc/cups; the machine's own CUPS setup is never touched.
# Exports CUPS_SERVER (the server's socket) and VEXMORA_CUPS_PDF_DIR (where the queue writes its PDFs).
vexmora_cups_start() {
  local dir etc cupsd_pid i
  if [ "$(id -u)" -ne 0 ]; then
    echo "cups.sh: a private cupsd needs root (mount namespace); printing tests will skip" >&2
    return 0
  fi
  command -v cupsd >/dev/null && command -v unshare >/dev/null || { echo "cups.sh: cupsd or unshare missing" >&2; return 0; }
  dir=$(mktemp -d /tmp/vexmora-cups.XXXXXX)
  # filters run as the lp user and must pass through; nobody else can list what is inside
  chmod 0711 "$dir"
  etc=$dir/etc
  mkdir -p "$etc/ppd" "$etc/ssl" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/pdf"
  chmod 1777 "$dir/pdf"
  cp /etc/cups/raw.types /etc/cups/raw.convs "$etc/" 2>/dev/null || true
  cat >"$etc/cups-files.conf" <<CONF
SystemGroup root
PeerCred on
ServerRoot /etc/cups
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/spool/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
CONF
  cat >"$etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$etc/cups-pdf.conf" <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Label 1
Grp root
LogType 0
CONF
  # the folder is bound over /etc/cups in the new namespace only; cupsd stays in the foreground so the
  # namespace lives exactly as long as the server
  unshare -m --propagation private sh -c 'mount --bind "$1" /etc/cups && exec cupsd -f -c /etc/cups/cupsd.conf -s /etc/cups/cups-files.conf' \
    sh "$etc" >"$dir/log/cupsd.out" 2>&1 &
  cupsd_pid=$!
  export CUPS_SERVER=$dir/cups.sock
  for i in $(seq 1 50); do [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
  if ! lpstat -r >/dev/null 2>&1; then
    echo "cups.sh: the private cupsd did not start:" >&2; cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null
    kill "$cupsd_pid" 2>/dev/null; unset CUPS_SERVER
    # in CI the printing tests must really run, not skip
    [ -z "${CI:-}" ] || return 1
    return 0
  fi
  lpadmin -p VexmoraPDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o PageSize=A4 &&
    lpadmin -d VexmoraPDF ||
    { echo "cups.sh: could not add the PDF queue" >&2; cat "$dir/log/error_log" >&2; [ -z "${CI:-}" ] || return 1; }
  export VEXMORA_CUPS_PDF_DIR=$dir/pdf
  vexmora_cleanup+=("kill $cupsd_pid; wait $cupsd_pid 2>/dev/null; rm -rf '$dir'")
}
vexmora_cups_start
