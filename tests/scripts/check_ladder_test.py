#!/usr/bin/env python3
"""scripts/check-ladder run on small trees of its own: it passes a tree whose every library
folder has a rung, and fails, naming the folder or the include, on the faults it exists for."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "scripts", "check-ladder")


def write(root, rel, text=""):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class CheckLadder(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.root, "scripts"))
        shutil.copy(SCRIPT, os.path.join(self.root, "scripts", "check-ladder"))
        # a sound tree: a library on each of a few rungs, each including only below it
        write(self.root, "platform/core/Error.h")
        write(self.root, "common/data/Dati.h", '#include "platform/core/Error.h"\n')
        write(self.root, "documents/sanemsana/Forma.cpp", '#include "common/data/Dati.h"\n')
        write(self.root, "documents/CMakeLists.txt", "add_library(documents INTERFACE)\n")
        write(self.root, "service/Apkope.cpp", '#include "documents/sanemsana/Forma.h"\n')
        # tests, benchmarks and build folders are no libraries
        write(self.root, "tests/testlib/CMakeLists.txt", "add_library(testlib STATIC x.cpp)\n")
        write(self.root, "tests/nekas/Test.cpp", '#include "service/Apkope.h"\n')
        write(self.root, "bench/x/Bench.cpp")
        write(self.root, "build/CMakeCache.txt")
        write(self.root, "build/common/new/x.cpp")

    def tearDown(self):
        shutil.rmtree(self.root)

    def run_check(self):
        r = subprocess.run([sys.executable, os.path.join(self.root, "scripts", "check-ladder")],
                           capture_output=True, text=True)
        return r.returncode, r.stdout

    def test_sound_tree_passes(self):
        self.assertEqual(self.run_check(), (0, ""))

    def test_folder_without_rung_fails(self):
        cases = [
            ("a register's print-form subfolder", "documents/sanemsana/druka/Druka.cpp",
             "documents/sanemsana/druka"),
            ("a new top folder's header", "reports/pardosana/hub/Hub.h", "reports/pardosana/hub"),
            ("a subfolder of the shell", "app/logi/Logs.h", "app/logi"),
            ("a library built outside the top folders", "vendor/CMakeLists.txt", "vendor"),
        ]
        for what, rel, folder in cases:
            with self.subTest(what):
                text = "add_library(vendor STATIC v.cpp)\n" if rel.endswith("CMakeLists.txt") else ""
                write(self.root, rel, text)
                rc, out = self.run_check()
                self.assertEqual(rc, 1)
                self.assertIn(f"{folder}: a library folder without a rung", out)
                os.remove(os.path.join(self.root, rel))

    def test_service_subfolders_have_their_rung(self):
        write(self.root, "service/arhivs/Arhivs.cpp", '#include "documents/sanemsana/Forma.h"\n')
        self.assertEqual(self.run_check(), (0, ""))
        write(self.root, "service/arhivs/Arhivs.cpp", '#include "app/Galvenais.h"\n')
        write(self.root, "app/Galvenais.h")
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("service/arhivs (rung 12) may not include app (rung 13)", out)

    def test_parts_of_a_split_library_are_that_library(self):
        # the sales register's concerns include each other both ways; its print forms stay above it
        write(self.root, "documents/izrakstisana/logs/Forma.cpp", '#include "documents/izrakstisana/rindas/R.h"\n')
        write(self.root, "documents/izrakstisana/rindas/R.h", '#include "documents/izrakstisana/logs/Forma.h"\n')
        self.assertEqual(self.run_check(), (0, ""))
        write(self.root, "documents/izrakstisana/druka/Pr.h")
        write(self.root, "documents/izrakstisana/rindas/R.h", '#include "documents/izrakstisana/druka/Pr.h"\n')
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("documents/izrakstisana (rung 11) may not include documents/izrakstisana/druka", out)

    def test_include_upwards_still_fails(self):
        write(self.root, "common/data/Dati.h", '#include "documents/sanemsana/Forma.h"\n')
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("common/data/Dati.h:1: includes documents/sanemsana/Forma.h", out)

    def test_a_relative_include_is_the_library_it_reaches(self):
        write(self.root, "app/Logi.h")
        cases = [
            ("the shell's header from common", "common/data/Dati.cpp", '#include "../../app/Logi.h"\n',
             "common/data/Dati.cpp:1: includes ../../app/Logi.h: common/data (rung 6) may not include app"),
            ("a register's header from another register", "documents/atgriezsana/Atgr.cpp",
             '#include "../sanemsana/Forma.h"\n',
             "documents/atgriezsana/Atgr.cpp:1: includes ../sanemsana/Forma.h: documents/atgriezsana"),
            ("a sesija header from data code by a relative path", "common/stock/Atl.cpp",
             '#include "../../sesija/Atlikumi.h"\n', "common/stock/Atl.cpp: includes a sesija/ header"),
        ]
        write(self.root, "documents/sanemsana/Forma.h")
        write(self.root, "sesija/Atlikumi.h")
        for what, rel, text, expected in cases:
            with self.subTest(what):
                write(self.root, rel, text)
                rc, out = self.run_check()
                self.assertEqual(rc, 1, out)
                self.assertIn(expected, out)
                os.remove(os.path.join(self.root, rel))
        # relative includes of the library's own headers and of those below it are sound
        write(self.root, "common/data/Dati.cpp", '#include "Dati.h"\n#include "../../platform/core/Error.h"\n')
        self.assertEqual(self.run_check(), (0, ""))

    def test_global_data_module_only_in_listed_files(self):
        use = "db::Connection& c = *MainFormDati->ZOVADE_DB;\n"
        cases = [
            # (what, file, its text, allow-list, expected line or None for a pass)
            ("common code", "common/stock/Atl.cpp", "GalvenaisSavienojums();\n", "",
             "common/stock/Atl.cpp: reaches the global data module"),
            ("a data module above common", "documents/sanemsana/PavadzDati.cpp", use, "",
             "documents/sanemsana/PavadzDati.cpp: reaches the global data module"),
            ("a print form", "documents/sanemsana/druka/Druka.cpp", use, "",
             "documents/sanemsana/druka/Druka.cpp: reaches the global data module"),
            ("a peer", "exchange/edi/Edi.cpp", use, "", "exchange/edi/Edi.cpp: reaches the global"),
            ("a register's named data module", "documents/pasutijumi/PasutRindasPrece.cpp",
             '#include "sesija/Atlikumi.h"\n', "",
             "documents/pasutijumi/PasutRindasPrece.cpp: includes a sesija/ header"),
            ("its header", "documents/izrakstisana/riki/AutoRekini.h", use, "",
             "documents/izrakstisana/riki/AutoRekini.h: reaches the global data module"),
            ("a window may not", "documents/sanemsana/PavadzForm.cpp", use, "",
             "documents/sanemsana/PavadzForm.cpp:1: names the global data module MainFormDati outside"),
            ("a test may not", "tests/nekas/Test.cpp", "TMainFormDati* d = MainFormDati;\n", "",
             "tests/nekas/Test.cpp:1: names the global data module"),
            ("a bench may not", "bench/x/Bench.cpp", use, "", "bench/x/Bench.cpp:1: names the global"),
            ("the shell may", "app/Sakums.cpp", use, "", None),
            ("a window may take the session", "documents/sanemsana/PavadzForm.cpp",
             '#include "common/data/MainFormDati.h"\nTMainFormDati& Sesija;\n// see MainFormDati.h\n', "",
             None),
            ("a listed file may", "common/stock/Atl.cpp", "GalvenaisSavienojums();\n", "# still to mend\ncommon/stock/Atl.cpp\n", None),
            ("a mended file leaves the list", "common/stock/Atl.cpp", "int x;\n", "common/stock/Atl.cpp\n",
             "common/stock/Atl.cpp: no longer reaches the global data module"),
            ("a gone file leaves the list", "common/stock/Cits.cpp", "", "common/stock/Atl.cpp\n",
             "common/stock/Atl.cpp: no longer reaches the global data module"),
        ]
        for what, rel, text, allowed, expected in cases:
            with self.subTest(what):
                write(self.root, rel, text)
                write(self.root, "scripts/globals-allowed.txt", allowed)
                rc, out = self.run_check()
                if expected is None:
                    self.assertEqual((rc, out), (0, ""))
                else:
                    self.assertEqual(rc, 1)
                    self.assertIn(expected, out)
                if rel in ("tests/nekas/Test.cpp", "bench/x/Bench.cpp"):
                    write(self.root, rel, '#include "service/Apkope.h"\n' if rel.startswith("tests") else "")
                else:
                    os.remove(os.path.join(self.root, rel))


class CheckLadderObjects(unittest.TestCase):
    """--objects over a build folder of small archives compiled here: what a library's objects leave
    undefined must be defined below it."""

    def setUp(self):
        self.build = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.build)

    def archive(self, folder, name, code):
        obj = os.path.join(self.build, folder, name + ".o")
        os.makedirs(os.path.dirname(obj), exist_ok=True)
        subprocess.run([os.environ.get("CXX", "c++"), "-x", "c++", "-c", "-o", obj, "-"], input=code,
                       text=True, check=True)
        lib = os.path.join(self.build, folder, f"lib{folder.replace('/', '_')}.a")
        subprocess.run(["ar", "rcs", lib, obj], check=True)

    def run_check(self):
        r = subprocess.run([sys.executable, SCRIPT, "--objects", self.build], capture_output=True, text=True)
        return r.returncode, r.stdout

    def test_symbols_taken_against_the_ladder_fail(self):
        self.archive("common/helpers", "Teksti", "int Garums(const char* t) { int n = 0; while (t[n]) ++n; "
                     "return n; }\n")
        self.archive("app", "Sakums", "int Garums(const char*); void Sakt() { Garums(\"x\"); }\n")
        # the shell calling down, and a test's library, are sound
        self.archive("tests/testlib", "Rikis", "void Sakt(); void Palaist() { Sakt(); }\n")
        self.assertEqual(self.run_check(), (0, ""))
        cases = [
            ("a helper declaring the shell's function itself", "common/data",
             "void Sakt(); void Izsaukt() { Sakt(); }\n",
             "common/data (rung 6): Izsaukt.o takes Sakt() from app (rung 13)"),
            ("a register calling another register", "documents/atgriezsana",
             "void Pardot(); void Izsaukt() { Pardot(); }\n",
             "documents/atgriezsana (rung 11): Izsaukt.o takes Pardot() from documents/sanemsana (rung 11)"),
        ]
        self.archive("documents/sanemsana", "Pardot", "void Pardot() {}\n")
        for what, folder, code, expected in cases:
            with self.subTest(what):
                self.archive(folder, "Izsaukt", code)
                rc, out = self.run_check()
                self.assertEqual(rc, 1, out)
                self.assertIn(expected, out)
                shutil.rmtree(os.path.join(self.build, folder))

    def test_a_header_the_compiler_took_against_the_ladder_fails(self):
        # a source tree of its own, built here with the compiler's record of the headers it read
        src = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, src)
        with open(os.path.join(self.build, "CMakeCache.txt"), "w") as f:
            f.write(f"CMAKE_HOME_DIRECTORY:INTERNAL={src}\n")
        for rel, text in (("app/Logi.h", "inline int Logi() { return 1; }\n"),
                          ("platform/core/Error.h", "inline int Kluda() { return 2; }\n"),
                          ("common/data/Dati.cpp", '#include "../../platform/core/Error.h"\n'
                           "int Dati() { return Kluda(); }\n")):
            write(src, rel, text)

        def build():
            obj = os.path.join(self.build, "common/data/CMakeFiles/common_data.dir/Dati.cpp.o")
            os.makedirs(os.path.dirname(obj), exist_ok=True)
            subprocess.run([os.environ.get("CXX", "c++"), "-I", src, "-MD", "-MF", obj + ".d", "-c", "-o", obj,
                            os.path.join(src, "common/data/Dati.cpp")], check=True)
            subprocess.run(["ar", "rcs", os.path.join(self.build, "common/data/libcommon_data.a"), obj],
                           check=True)

        build()
        self.assertEqual(self.run_check(), (0, ""))
        # the shell's header reached by a relative path: inline only, so no symbol tells of it
        write(src, "common/data/Dati.cpp", '#include "../../app/Logi.h"\nint Dati() { return Logi(); }\n')
        build()
        rc, out = self.run_check()
        self.assertEqual(rc, 1, out)
        self.assertIn("common/data (rung 6): common/data/CMakeFiles/common_data.dir/Dati.cpp.o is compiled "
                      "with app/Logi.h (included by common/data/Dati.cpp): common/data may not include app "
                      "(rung 13)", out)

    def test_a_build_without_archives_fails(self):
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("no library archive of the ladder found", out)


if __name__ == "__main__":
    unittest.main(verbosity=1)
