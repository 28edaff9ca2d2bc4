file(REMOVE_RECURSE
  "CMakeFiles/world_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/world_tests_autogen.dir/ParseCache.txt"
  "world_tests_autogen"
  "CMakeFiles/world_tests.dir/AdvanceTest.cpp.o"
  "CMakeFiles/world_tests.dir/AdvanceTest.cpp.o.d"
  "CMakeFiles/world_tests.dir/AppleTest.cpp.o"
  "CMakeFiles/world_tests.dir/AppleTest.cpp.o.d"
  "CMakeFiles/world_tests.dir/CanvasTest.cpp.o"
  "CMakeFiles/world_tests.dir/CanvasTest.cpp.o.d"
  "CMakeFiles/world_tests.dir/FlexibleTest.cpp.o"
  "CMakeFiles/world_tests.dir/FlexibleTest.cpp.o.d"
  "CMakeFiles/world_tests.dir/LongGameTest.cpp.o"
  "CMakeFiles/world_tests.dir/LongGameTest.cpp.o.d"
  "CMakeFiles/world_tests.dir/PlayfieldTest.cpp.o"
  "CMakeFiles/world_tests.dir/PlayfieldTest.cpp.o.d"
  "CMakeFiles/world_tests.dir/RandomTest.cpp.o"
  "CMakeFiles/world_tests.dir/RandomTest.cpp.o.d"
  "CMakeFiles/world_tests.dir/WormTest.cpp.o"
  "CMakeFiles/world_tests.dir/WormTest.cpp.o.d"
  "CMakeFiles/world_tests.dir/world_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/world_tests.dir/world_tests_autogen/mocs_compilation.cpp.o.d"
  "world_tests"
  "world_tests.pdb"
  "world_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/world_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
