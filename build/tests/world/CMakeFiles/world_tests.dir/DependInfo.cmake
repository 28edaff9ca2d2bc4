
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/world/AdvanceTest.cpp" "tests/world/CMakeFiles/world_tests.dir/AdvanceTest.cpp.o" "gcc" "tests/world/CMakeFiles/world_tests.dir/AdvanceTest.cpp.o.d"
  "/work/main/tests/world/AppleTest.cpp" "tests/world/CMakeFiles/world_tests.dir/AppleTest.cpp.o" "gcc" "tests/world/CMakeFiles/world_tests.dir/AppleTest.cpp.o.d"
  "/work/main/tests/world/CanvasTest.cpp" "tests/world/CMakeFiles/world_tests.dir/CanvasTest.cpp.o" "gcc" "tests/world/CMakeFiles/world_tests.dir/CanvasTest.cpp.o.d"
  "/work/main/tests/world/FlexibleTest.cpp" "tests/world/CMakeFiles/world_tests.dir/FlexibleTest.cpp.o" "gcc" "tests/world/CMakeFiles/world_tests.dir/FlexibleTest.cpp.o.d"
  "/work/main/tests/world/LongGameTest.cpp" "tests/world/CMakeFiles/world_tests.dir/LongGameTest.cpp.o" "gcc" "tests/world/CMakeFiles/world_tests.dir/LongGameTest.cpp.o.d"
  "/work/main/tests/world/PlayfieldTest.cpp" "tests/world/CMakeFiles/world_tests.dir/PlayfieldTest.cpp.o" "gcc" "tests/world/CMakeFiles/world_tests.dir/PlayfieldTest.cpp.o.d"
  "/work/main/tests/world/RandomTest.cpp" "tests/world/CMakeFiles/world_tests.dir/RandomTest.cpp.o" "gcc" "tests/world/CMakeFiles/world_tests.dir/RandomTest.cpp.o.d"
  "/work/main/tests/world/WormTest.cpp" "tests/world/CMakeFiles/world_tests.dir/WormTest.cpp.o" "gcc" "tests/world/CMakeFiles/world_tests.dir/WormTest.cpp.o.d"
  "/work/main/build/tests/world/world_tests_autogen/mocs_compilation.cpp" "tests/world/CMakeFiles/world_tests.dir/world_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/world/CMakeFiles/world_tests.dir/world_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/world/CMakeFiles/zyumbrik_world.dir/DependInfo.cmake"
  "/work/main/build/platform/CMakeFiles/zyumbrik_platform_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
