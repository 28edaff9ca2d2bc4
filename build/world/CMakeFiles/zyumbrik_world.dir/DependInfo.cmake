
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/world/Apple.cpp" "world/CMakeFiles/zyumbrik_world.dir/Apple.cpp.o" "gcc" "world/CMakeFiles/zyumbrik_world.dir/Apple.cpp.o.d"
  "/work/main/world/CustomFlexible.cpp" "world/CMakeFiles/zyumbrik_world.dir/CustomFlexible.cpp.o" "gcc" "world/CMakeFiles/zyumbrik_world.dir/CustomFlexible.cpp.o.d"
  "/work/main/world/Game.cpp" "world/CMakeFiles/zyumbrik_world.dir/Game.cpp.o" "gcc" "world/CMakeFiles/zyumbrik_world.dir/Game.cpp.o.d"
  "/work/main/world/Pace.cpp" "world/CMakeFiles/zyumbrik_world.dir/Pace.cpp.o" "gcc" "world/CMakeFiles/zyumbrik_world.dir/Pace.cpp.o.d"
  "/work/main/world/Playfield.cpp" "world/CMakeFiles/zyumbrik_world.dir/Playfield.cpp.o" "gcc" "world/CMakeFiles/zyumbrik_world.dir/Playfield.cpp.o.d"
  "/work/main/world/Random.cpp" "world/CMakeFiles/zyumbrik_world.dir/Random.cpp.o" "gcc" "world/CMakeFiles/zyumbrik_world.dir/Random.cpp.o.d"
  "/work/main/world/RotFlexible.cpp" "world/CMakeFiles/zyumbrik_world.dir/RotFlexible.cpp.o" "gcc" "world/CMakeFiles/zyumbrik_world.dir/RotFlexible.cpp.o.d"
  "/work/main/world/Settings.cpp" "world/CMakeFiles/zyumbrik_world.dir/Settings.cpp.o" "gcc" "world/CMakeFiles/zyumbrik_world.dir/Settings.cpp.o.d"
  "/work/main/world/Worm.cpp" "world/CMakeFiles/zyumbrik_world.dir/Worm.cpp.o" "gcc" "world/CMakeFiles/zyumbrik_world.dir/Worm.cpp.o.d"
  "/work/main/world/WormFlexible.cpp" "world/CMakeFiles/zyumbrik_world.dir/WormFlexible.cpp.o" "gcc" "world/CMakeFiles/zyumbrik_world.dir/WormFlexible.cpp.o.d"
  "/work/main/build/world/zyumbrik_world_autogen/mocs_compilation.cpp" "world/CMakeFiles/zyumbrik_world.dir/zyumbrik_world_autogen/mocs_compilation.cpp.o" "gcc" "world/CMakeFiles/zyumbrik_world.dir/zyumbrik_world_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/platform/CMakeFiles/zyumbrik_platform_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
