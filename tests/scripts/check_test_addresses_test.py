#!/usr/bin/env python3
"""scripts/check-test-addresses run on small trees of its own: a test that looks the machine's own name
up (which gives an interface's address) fails, naming the file and line; the name used for no lookup,
and lookups of the loopback, pass."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "scripts", "check-test-addresses")


class CheckTestAddresses(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.root, "scripts"))
        shutil.copy(SCRIPT, os.path.join(self.root, "scripts", "check-test-addresses"))

    def tearDown(self):
        shutil.rmtree(self.root)

    def check(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        r = subprocess.run([sys.executable, os.path.join(self.root, "scripts", "check-test-addresses")],
                           capture_output=True, text=True)
        os.remove(path)
        return r.returncode, r.stderr

    def test_looking_up_the_machines_own_name_fails(self):
        cases = [
            ("Qt, in one call", "tests/a/T.cpp",
             "auto a = QHostInfo::fromName(QHostInfo::localHostName()).addresses();\n", 1, "QHostInfo::fromName"),
            ("Qt, the name kept first", "tests/a/T.cpp",
             "const QString vards = QSysInfo::machineHostName();\nint x;\n"
             "QHostInfo::lookupHost(vards, &o, &O::gatavs);\n", 3, "QHostInfo::lookupHost"),
            ("C, the buffer gethostname fills", "tests/a/T.c",
             "char buf[256];\ngethostname(buf, sizeof buf);\nstruct hostent* h = gethostbyname(buf);\n", 3,
             "gethostbyname"),
            ("C, getaddrinfo over lines", "tests/a/T.cpp",
             "char n[64];\ngethostname(n, 64);\nint r = getaddrinfo(\n    n, nullptr, &hints, &res);\n", 3,
             "getaddrinfo"),
            ("C, the name through another variable", "tests/a/T.cpp",
             "const QByteArray h = QHostInfo::localHostName().toUtf8();\nconst char* p = h.constData();\n"
             "getaddrinfo(p, \"80\", nullptr, &res);\n", 3, "getaddrinfo"),
            ("a connection by that name", "tests/a/T.cpp",
             "s.connectToHost(QHostInfo::localHostName(), 2525);\n", 1, "connectToHost"),
            ("Python", "tests/peers/p.py",
             "import socket\nvards = socket.gethostname()\nadrese = socket.gethostbyname(vards)\n", 3,
             "gethostbyname"),
            ("shell getent", "tests/x/t.sh", "getent hosts \"$(hostname)\" | cut -d' ' -f1\n", 1, "getent"),
            ("shell, the name kept", "tests/x/t.sh", "h=$(hostname)\ncurl -s http://$h:8080/\n", 2, "curl"),
            ("hostname -i", "tests/x/t.sh", "ADR=$(hostname -i)\n", 1, "hostname -I"),
        ]
        for what, rel, text, line, call in cases:
            with self.subTest(what):
                rc, out = self.check(rel, text)
                self.assertEqual(rc, 1, out)
                self.assertIn(f"{rel}:{line}:", out)
                self.assertIn(call, out)

    def test_the_name_alone_and_the_loopback_pass(self):
        cases = [
            ("the name in a message", "tests/a/T.cpp",
             "EXPECT_EQ(teksts, QStringLiteral(\"dators %1\").arg(QSysInfo::machineHostName()));\n"),
            ("a lookup of the loopback beside the name", "tests/a/T.cpp",
             "const QString vards = QHostInfo::localHostName();\nQFile f(vards + \".log\");\n"
             "getaddrinfo(\"127.0.0.1\", \"80\", nullptr, &res);\nQHostInfo::fromName(\"localhost\");\n"),
            ("a shell naming the machine in a file name", "tests/x/t.sh",
             "out=/tmp/run-$(hostname).log\ncurl -s http://127.0.0.1:8080/ > \"$out\"\n"),
        ]
        for what, rel, text in cases:
            with self.subTest(what):
                self.assertEqual(self.check(rel, text), (0, ""))


if __name__ == "__main__":
    unittest.main(verbosity=1)
