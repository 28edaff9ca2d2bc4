
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/platform/Bitmap.cpp" "platform/CMakeFiles/zyumbrik_platform_core.dir/Bitmap.cpp.o" "gcc" "platform/CMakeFiles/zyumbrik_platform_core.dir/Bitmap.cpp.o.d"
  "/work/main/platform/Canvas.cpp" "platform/CMakeFiles/zyumbrik_platform_core.dir/Canvas.cpp.o" "gcc" "platform/CMakeFiles/zyumbrik_platform_core.dir/Canvas.cpp.o.d"
  "/work/main/build/platform/zyumbrik_platform_core_autogen/mocs_compilation.cpp" "platform/CMakeFiles/zyumbrik_platform_core.dir/zyumbrik_platform_core_autogen/mocs_compilation.cpp.o" "gcc" "platform/CMakeFiles/zyumbrik_platform_core.dir/zyumbrik_platform_core_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
