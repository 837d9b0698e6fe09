#!/usr/bin/python3
"""A web server on loopback for the connection probe's tests.

It answers every GET and HEAD with the status asked for, over plain HTTP or, with --tls, over
HTTPS with a certificate made here and now by openssl. It prints one JSON line when it is ready
({"port": ..., "ca": ...}) and stops when its standard input closes.

  http_test_server.py DIR [--status N] [--tls] [--untrusted]

--untrusted serves a certificate from an authority other than the one it names in "ca", so a
client that trusts "ca" must refuse it.
"""
import http.server
import json
import os
import ssl
import sys
import threading



def main():
    folder = sys.argv[1]
    args = sys.argv[2:]
    status = int(args[args.index("--status") + 1]) if "--status" in args else 204
    tls = "--tls" in args
    untrusted = "--untrusted" in args

    class Answer(http.server.BaseHTTPRequestHandler):
        def answer(self):
            self.send_response(status)
            self.send_header("Content-Length", "0")
            self.end_headers()

        do_GET = answer
        do_HEAD = answer

        def log_message(self, *_):
            pass

    class Server(http.server.ThreadingHTTPServer):
        # With SO_REUSEADDR the kernel may give port 0 a port another test's server has bound
        # and not yet listens on, and listen() then fails; a fresh port needs no reuse.
        allow_reuse_address = False

    server = Server(("127.0.0.1", 0), Answer)
    ca = ""
    if tls:
        # The mail server's tests make their certificates the same way.
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        from smtp_test_server import make_authority, make_server_cert
        trusted_key, ca = make_authority(folder, "trusted-ca")
        if untrusted:
            other_key, other_cert = make_authority(folder, "other-ca")
            key, cert = make_server_cert(folder, other_key, other_cert)
        else:
            key, cert = make_server_cert(folder, trusted_key, ca)
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(cert, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(json.dumps({"port": server.server_address[1], "ca": ca}), flush=True)
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
