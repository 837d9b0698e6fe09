#!/usr/bin/python3
"""A mail submission server on loopback for the mail client's tests.

It speaks SMTP with STARTTLS (required before anything else) and AUTH (required before MAIL),
with a certificate made here and now by openssl, and keeps every message it takes as a file.
It prints one JSON line when it is ready ({"port": ..., "ca": ...}) and stops when its
standard input closes.

  smtp_test_server.py DIR ACCOUNT PASSWORD [--untrusted]

--untrusted serves a certificate from an authority other than the one it names in "ca", so a
client that trusts "ca" must refuse it.
"""
import json
import warnings
import os
import socket
import ssl
import subprocess
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def make_authority(folder, name):
    key, cert = os.path.join(folder, name + ".key"), os.path.join(folder, name + ".pem")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
            "-days", "1", "-subj", "/CN=" + name, "-addext",
            "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign")
    return key, cert


def make_server_cert(folder, ca_key, ca_cert):
    key, csr, cert = (os.path.join(folder, n) for n in ("server.key", "server.csr", "server.pem"))
    ext = os.path.join(folder, "server.ext")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                "extendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n")
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", csr,
            "-subj", "/CN=localhost")
    openssl("x509", "-req", "-in", csr, "-CA", ca_cert, "-CAkey", ca_key, "-CAcreateserial",
            "-out", cert, "-days", "1", "-extfile", ext)
    return key, cert


class Keeper:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, "mail-%d" % self.count)
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        with open(base + ".json", "w") as f:
            json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos,
                       "login": session.authenticated and session.auth_data.login.decode()}, f)
        return "250 OK"


def main():
    warnings.simplefilter("ignore")
    folder, account, password = sys.argv[1], sys.argv[2], sys.argv[3]
    untrusted = "--untrusted" in sys.argv[4:]
    trusted_key, trusted_cert = make_authority(folder, "trusted-ca")
    if untrusted:
        other_key, other_cert = make_authority(folder, "other-ca")
        key, cert = make_server_cert(folder, other_key, other_cert)
    else:
        key, cert = make_server_cert(folder, trusted_key, trusted_cert)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == account.encode()
              and auth_data.password == password.encode())
        return AuthResult(success=ok, handled=False, auth_data=auth_data)

    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    controller = Controller(Keeper(folder), hostname="127.0.0.1", port=port,
                            tls_context=context, require_starttls=True,
                            authenticator=authenticator, auth_required=True,
                            auth_require_tls=True, ready_timeout=10)
    controller.start()
    print(json.dumps({"port": port, "ca": trusted_cert}), flush=True)
    sys.stdin.read()
    controller.stop()


if __name__ == "__main__":
    main()
