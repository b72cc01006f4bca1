#!/usr/bin/python3
"""A throw-away FTP/FTPS server on 127.0.0.1 for the upload tests and benchmarks.

Prints the port it listens on, then serves until killed. Users (all with the password "hemmelig"
unless --password says otherwise):
  tester   full rights
  ro       may list and read only (STOR is refused)
  norename may store and delete but not rename
"""
import argparse
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--password", default="hemmelig")
    p.add_argument("--cert", help="PEM with certificate and key: explicit TLS, required")
    p.add_argument("--throttle", type=int, default=0, help="bytes per second for data")
    a = p.parse_args()

    auth = DummyAuthorizer()
    auth.add_user("tester", a.password, a.root, perm="elradfmwMT")
    auth.add_user("ro", a.password, a.root, perm="elr")
    auth.add_user("norename", a.password, a.root, perm="elradw")

    if a.cert:
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

        class DTP(TLS_DTPHandler):
            # Keep reading while the data connection's handshake runs; without this the
            # handshake stalls and the client sees a reset.
            def readable(self):
                if getattr(self, "_ssl_accepting", False):
                    return True
                return super().readable()

        class Handler(TLS_FTPHandler):
            pass

        Handler.certfile = a.cert
        Handler.tls_control_required = True
        Handler.tls_data_required = True
        Handler.dtp_handler = DTP
    else:
        class Handler(FTPHandler):
            pass

        if a.throttle:
            class Slow(ThrottledDTPHandler):
                pass

            Slow.read_limit = a.throttle
            Slow.write_limit = a.throttle
            Handler.dtp_handler = Slow

    Handler.authorizer = auth
    Handler.banner = "test server ready"
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.address[1], flush=True)
    sys.stdout.close()
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    main()
