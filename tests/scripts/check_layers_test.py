"""The layer check finds includes and library links that run against the layers, and nothing else."""
import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = sys.argv.pop(1)


def run(*args):
    return subprocess.run([sys.executable, SCRIPT, *map(str, args)], capture_output=True, text=True)


class IncludeTest(unittest.TestCase):
    # (file under src/, the module it includes, allowed)
    CASES = [
        ("host/core/A.cpp", "host/geom/Point.h", True),
        ("host/gpu/A.cpp", "prism/core/Prism.h", False),
        ("shader/utils/A.cpp", "host/gpu/ProgramBytecode.h", True),
        ("shader/utils/A.cpp", "prism/display/Quad.h", False),
        ("prism/display/A.cpp", "shader/utils/ShaderAssembler.h", True),
        ("prism/display/A.cpp", "motion/MotionTween.h", False),
        ("prism/core/A.h", "appbus/control/AppEvent.h", False),
        ("prism/events/A.h", "game/data/Tables.h", False),
        ("prism/text/A.h", "prism/extensions/tavro/Library.h", False),
        ("prism/extensions/tavro/A.cpp", "prism/textures/Texture.h", True),
        ("motion/core/A.cpp", "host/core/Ref.h", True),
        ("motion/A.cpp", "prism/animation/Tween.h", False),
        ("appbus/control/A.cpp", "motion/MotionTween.h", False),
        ("appbus/control/A.cpp", "game/Main.h", False),
        ("game/views/A.cpp", "prism/extensions/tavro/Library.h", True),
        ("game/views/A.cpp", "appbus/control/AppEvent.h", True),
        ("game/views/A.cpp", "motion/MotionTween.h", True),
    ]

    def test_each_include_against_the_layers(self):
        for file, include, allowed in self.CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as root:
                path = pathlib.Path(root, "src", file)
                path.parent.mkdir(parents=True)
                path.write_text(f'#include <vector>\n#include "{include}"\n')
                result = run(root)
                self.assertEqual(result.returncode, 0 if allowed else 1, result.stderr)
                if not allowed:
                    self.assertIn(f"src/{file}:2: ", result.stderr)
                    self.assertIn(include, result.stderr)

    def test_tests_and_tools_use_what_they_test(self):
        with tempfile.TemporaryDirectory() as root:
            for folder in ("tests/host/core", "bench/tree", "fuzz/xml", "tools/make-assets", "apps/nimblepod"):
                path = pathlib.Path(root, folder, "A.cpp")
                path.parent.mkdir(parents=True)
                path.write_text('#include "game/data/Tables.h"\n#include "prism/core/Prism.h"\n')
            self.assertEqual(run(root).returncode, 0)


class TargetTest(unittest.TestCase):
    PROJECT = textwrap.dedent("""\
        cmake_minimum_required(VERSION 3.25)
        project(layers C)
        file(WRITE ${CMAKE_BINARY_DIR}/a.c "int a;")
        foreach(name host_core host_display host_stage prism motion game_data)
          add_library(${name} STATIC ${CMAKE_BINARY_DIR}/a.c)
        endforeach()
        add_executable(test_prism ${CMAKE_BINARY_DIR}/a.c)
        target_link_libraries(test_prism PRIVATE game_data)
        target_link_libraries(prism PUBLIC host_core host_display)
        target_link_libraries(game_data PRIVATE prism motion)
        """)

    def check(self, extra):
        with tempfile.TemporaryDirectory() as root:
            pathlib.Path(root, "CMakeLists.txt").write_text(self.PROJECT + extra)
            build = pathlib.Path(root, "build")
            subprocess.run(["cmake", "-S", root, "-B", build], check=True, capture_output=True)
            return run("--build", build, root)

    def test_links_down_the_layers_pass(self):
        result = self.check("")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_link_up_the_layers_fails(self):
        result = self.check("target_link_libraries(motion PRIVATE prism)\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("target motion links prism", result.stderr)

    def test_libraries_linking_each_other_fail(self):
        result = self.check("target_link_libraries(host_display PUBLIC host_stage)\n"
                            "target_link_libraries(host_stage PUBLIC host_display)\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("cycle: host_display -> host_stage -> host_display", result.stderr)


if __name__ == "__main__":
    unittest.main()
