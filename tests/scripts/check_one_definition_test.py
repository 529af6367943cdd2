#!/usr/bin/env python3
"""scripts/check-one-definition run on a small CMake project built here (Ninja, unity batches): two
libraries linked into one program that define a struct of one name differently fail, naming both
definitions and the program; the same name in programs that never meet, in anonymous namespaces of
two libraries, or from one shared header passes."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "scripts", "check-one-definition")

CMAKE = """cmake_minimum_required(VERSION 3.16)
project(odr CXX)
set(CMAKE_UNITY_BUILD ON)
include_directories(${CMAKE_SOURCE_DIR})
add_library(kopejs STATIC kopejs/Kopejs.cpp)
add_library(izrakst STATIC izrakst/Izrakst.cpp)
add_library(sanem STATIC sanem/Sanem.cpp)
# its two sources in two batches, as a folder larger than a batch is
add_library(preces STATIC preces/Kartina.cpp preces/Iepakojums.cpp)
set_target_properties(preces PROPERTIES UNITY_BUILD_BATCH_SIZE 1)
add_executable(tikai_izrakst main.cpp)
target_link_libraries(tikai_izrakst izrakst kopejs)
add_executable(tikai_sanem main.cpp)
target_link_libraries(tikai_sanem sanem kopejs preces)
"""

GALVA_IZRAKST = """#pragma once
#include <string>
struct RindasGalva {
    std::string nr;
    double summa = 0;
};
inline int RindasKods(int n) { return n + 1; }
template <class T>
T Dubults(T x) { return x * 2; }
"""

GALVA_SANEM = """#pragma once
#include <string>
#include <vector>
struct RindasGalva {
    std::vector<std::string> rindas;
};
inline int RindasKods(int n) { return n + 2; }
template <class T>
T Dubults(T x) { return x + x; }
"""


def write(root, rel, text=""):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class CheckOneDefinition(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.src = os.path.join(self.root, "src")
        self.build = os.path.join(self.root, "build")
        write(self.src, "main.cpp", "int main() { return 0; }\n")
        # one header both libraries include: one definition however many use it
        write(self.src, "kopejs/Kopejs.h", "#pragma once\nstruct Summa { double v = 0; };\n")
        write(self.src, "kopejs/Kopejs.cpp", '#include "kopejs/Kopejs.h"\nSumma nulle() { return {}; }\n')
        write(self.src, "izrakst/Galva.h", GALVA_IZRAKST)
        write(self.src, "izrakst/Izrakst.cpp",
              '#include "izrakst/Galva.h"\n#include "kopejs/Kopejs.h"\n'
              "namespace {\nstruct Pari { int a; };\n}\n"
              "int izrakst(const RindasGalva& g) { return int(g.nr.size()) + RindasKods(1) + Pari{1}.a; }\n")
        write(self.src, "sanem/Galva.h", GALVA_SANEM)
        write(self.src, "sanem/Sanem.cpp",
              '#include "sanem/Galva.h"\n#include "kopejs/Kopejs.h"\n'
              "namespace {\nstruct Pari { double a, b; };\n}\n"
              "int sanem(const RindasGalva& g) { return int(g.rindas.size()) + RindasKods(1) + int(Pari{}.b); }\n")
        write(self.src, "preces/Kartina.cpp", "namespace {\nstruct KartinasVeids { int flag; };\n}\n"
                                              "int kartina() { return KartinasVeids{1}.flag; }\n")
        write(self.src, "preces/Iepakojums.cpp", "namespace {\nstruct Veids { const char* galva; };\n}\n"
                                                 "int iepakojums() { return Veids{nullptr}.galva != nullptr; }\n")
        write(self.src, "CMakeLists.txt", CMAKE)

    def tearDown(self):
        shutil.rmtree(self.root)

    def run_check(self):
        subprocess.run(["cmake", "-S", self.src, "-B", self.build, "-G", "Ninja"], check=True,
                       capture_output=True)
        subprocess.run(["ninja", "-C", self.build], check=True, capture_output=True)
        r = subprocess.run([sys.executable, SCRIPT, self.build], capture_output=True, text=True)
        return r.returncode, r.stdout

    def test_programs_whose_definitions_never_meet_pass(self):
        self.assertEqual(self.run_check(), (0, ""))

    def test_two_definitions_in_one_program_fail(self):
        # the receiving library joins the invoicing program, bringing its own RindasGalva,
        # RindasKods and Dubults; its anonymous Pari stays its own
        with open(os.path.join(self.src, "CMakeLists.txt"), "a", encoding="utf-8") as f:
            f.write("target_link_libraries(tikai_izrakst sanem)\n")
        rc, out = self.run_check()
        self.assertEqual(rc, 1, out)
        self.assertIn("class RindasGalva: izrakst/Galva.h:3 and sanem/Galva.h:4, defined differently, both "
                      "linked into tikai_izrakst", out)
        self.assertIn("inline function RindasKods(int): izrakst/Galva.h:7 and sanem/Galva.h:7, defined "
                      "differently", out)
        self.assertIn("function template Dubults(T): izrakst/Galva.h:8 and sanem/Galva.h:8, defined differently",
                      out)
        self.assertNotIn("Pari", out)
        self.assertNotIn("Summa", out)

    def test_a_clash_outside_headers_and_in_one_target_fails(self):
        cases = [
            # a helper type of a source, outside an anonymous namespace, in two libraries
            ("a source's own type", [("kopejs/Kopejs.cpp", "struct Saraksts { long x; };\n"),
                                     ("sanem/Sanem.cpp", "struct Saraksts { int y; };\n")],
             "class Saraksts: kopejs/Kopejs.cpp:3 and sanem/Sanem.cpp:7, defined differently, both linked into "
             "tikai_sanem"),
            # two sources of one target, each with its own anonymous Veids: a unity batch holding both
            # would not compile
            ("one target's two sources", [("preces/Kartina.cpp", "namespace {\nstruct Veids { int flag; };\n}\n")],
             "class Veids: preces/Iepakojums.cpp:2 and preces/Kartina.cpp:6, both sources of one target"),
        ]
        for what, additions, expected in cases:
            with self.subTest(what):
                before = {}
                for rel, code in additions:
                    path = os.path.join(self.src, rel)
                    with open(path, encoding="utf-8") as f:
                        before[path] = f.read()
                    with open(path, "a", encoding="utf-8") as f:
                        f.write(code)
                try:
                    rc, out = self.run_check()
                finally:
                    for path, text in before.items():
                        with open(path, "w", encoding="utf-8") as f:
                            f.write(text)
                self.assertEqual(rc, 1, out)
                self.assertIn(expected, out)

    def test_a_folder_never_configured_is_refused(self):
        r = subprocess.run([sys.executable, SCRIPT, self.build], capture_output=True, text=True)
        self.assertEqual(r.returncode, 2)
        self.assertIn("no build.ninja", r.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=1)
