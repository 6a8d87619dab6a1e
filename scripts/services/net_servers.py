#!/usr/bin/python3
"""Two private test servers on 127.0.0.1, each on a free port chosen by the system.

  net_servers.py http ROOT PORTFILE              serves the files under ROOT
  net_servers.py smtp MAILDIR PORTFILE USER PASS  keeps every mail it receives as MAILDIR/<n>.eml

The port is written to PORTFILE once the server listens, so the caller never races it.
"""
import asyncio
import functools
import http.server
import itertools
import os
import sys


def write_port(path, port):
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(port))
    os.replace(tmp, path)


def serve_http(root, port_file):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    write_port(port_file, server.server_address[1])
    server.serve_forever()


def serve_smtp(maildir, port_file, user, password):
    import logging
    import warnings
    from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

    # plain-text AUTH is what the loopback sink is for: keep its warnings out of the test log
    warnings.simplefilter("ignore")
    logging.getLogger("mail.log").setLevel(logging.ERROR)

    counter = itertools.count(1)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login == user.encode() and auth_data.password == password.encode())
        return AuthResult(success=ok, handled=False)

    class Keep:
        async def handle_DATA(self, server, session, envelope):
            name = os.path.join(maildir, "%d.eml" % next(counter))
            with open(name + ".tmp", "wb") as f:
                f.write(b"X-Envelope-From: " + envelope.mail_from.encode() + b"\r\n")
                f.write(b"X-Envelope-To: " + ",".join(envelope.rcpt_tos).encode() + b"\r\n")
                f.write(envelope.original_content or envelope.content)
            os.replace(name + ".tmp", name)
            return "250 OK"

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    factory = lambda: SMTP(Keep(), hostname="127.0.0.1", authenticator=authenticator,
                           auth_required=True, auth_require_tls=False, decode_data=False)
    server = loop.run_until_complete(loop.create_server(factory, host="127.0.0.1", port=0))
    write_port(port_file, server.sockets[0].getsockname()[1])
    loop.run_forever()


if __name__ == "__main__":
    if sys.argv[1] == "http":
        serve_http(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "smtp":
        serve_smtp(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5])
    else:
        sys.exit("unknown server kind")
