file(REMOVE_RECURSE
  "CMakeFiles/zyumbrik_world_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/zyumbrik_world_autogen.dir/ParseCache.txt"
  "zyumbrik_world_autogen"
  "CMakeFiles/zyumbrik_world.dir/Apple.cpp.o"
  "CMakeFiles/zyumbrik_world.dir/Apple.cpp.o.d"
  "CMakeFiles/zyumbrik_world.dir/CustomFlexible.cpp.o"
  "CMakeFiles/zyumbrik_world.dir/CustomFlexible.cpp.o.d"
  "CMakeFiles/zyumbrik_world.dir/Game.cpp.o"
  "CMakeFiles/zyumbrik_world.dir/Game.cpp.o.d"
  "CMakeFiles/zyumbrik_world.dir/Pace.cpp.o"
  "CMakeFiles/zyumbrik_world.dir/Pace.cpp.o.d"
  "CMakeFiles/zyumbrik_world.dir/Playfield.cpp.o"
  "CMakeFiles/zyumbrik_world.dir/Playfield.cpp.o.d"
  "CMakeFiles/zyumbrik_world.dir/Random.cpp.o"
  "CMakeFiles/zyumbrik_world.dir/Random.cpp.o.d"
  "CMakeFiles/zyumbrik_world.dir/RotFlexible.cpp.o"
  "CMakeFiles/zyumbrik_world.dir/RotFlexible.cpp.o.d"
  "CMakeFiles/zyumbrik_world.dir/Settings.cpp.o"
  "CMakeFiles/zyumbrik_world.dir/Settings.cpp.o.d"
  "CMakeFiles/zyumbrik_world.dir/Worm.cpp.o"
  "CMakeFiles/zyumbrik_world.dir/Worm.cpp.o.d"
  "CMakeFiles/zyumbrik_world.dir/WormFlexible.cpp.o"
  "CMakeFiles/zyumbrik_world.dir/WormFlexible.cpp.o.d"
  "CMakeFiles/zyumbrik_world.dir/zyumbrik_world_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/zyumbrik_world.dir/zyumbrik_world_autogen/mocs_compilation.cpp.o.d"
  "libzyumbrik_world.a"
  "libzyumbrik_world.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyumbrik_world.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
