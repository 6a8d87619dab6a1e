# An HTTP server and an SMTP sink on 127.0.0.1 for the online-services tests.
# Sourced by scripts/test.sh. The HTTP server serves VEXMORA_HTTP_ROOT, which the tests fill (each
# test case in a folder of its own, so cases never see each other's files); the SMTP sink accepts
# only VEXMORA_SMTP_USER / VEXMORA_SMTP_PASSWORD and keeps each mail in VEXMORA_SMTP_MAILDIR.
vexmora_net_dir=$(mktemp -d)
vexmora_cleanup+=("rm -rf '$vexmora_net_dir'")
mkdir -p "$vexmora_net_dir/www" "$vexmora_net_dir/mail"
vexmora_net_py=/usr/bin/python3  # the system's Python, where python3-aiosmtpd lives
vexmora_net_script="$(dirname "${BASH_SOURCE[0]}")/net_servers.py"

vexmora_net_wait_port() {  # file: waits up to 10 s for the server to report its port
  local i
  for i in $(seq 1 100); do
    [ -s "$1" ] && { cat "$1"; return 0; }
    sleep 0.1
  done
  echo "net.sh: 测试服务器没有启动 ($1)" >&2
  return 1
}

"$vexmora_net_py" "$vexmora_net_script" http "$vexmora_net_dir/www" "$vexmora_net_dir/http.port" &
vexmora_cleanup+=("kill $!")
export VEXMORA_HTTP_ROOT="$vexmora_net_dir/www"
export VEXMORA_HTTP_URL="http://127.0.0.1:$(vexmora_net_wait_port "$vexmora_net_dir/http.port")"

export VEXMORA_SMTP_USER=feedback-test
export VEXMORA_SMTP_PASSWORD="sink-$RANDOM$RANDOM"
"$vexmora_net_py" "$vexmora_net_script" smtp "$vexmora_net_dir/mail" "$vexmora_net_dir/smtp.port" \
  "$VEXMORA_SMTP_USER" "$VEXMORA_SMTP_PASSWORD" &
vexmora_cleanup+=("kill $!")
export VEXMORA_SMTP_HOST=127.0.0.1
export VEXMORA_SMTP_PORT="$(vexmora_net_wait_port "$vexmora_net_dir/smtp.port")"
export VEXMORA_SMTP_MAILDIR="$vexmora_net_dir/mail"
