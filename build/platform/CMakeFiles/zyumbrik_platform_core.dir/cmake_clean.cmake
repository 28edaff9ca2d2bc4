file(REMOVE_RECURSE
  "CMakeFiles/zyumbrik_platform_core_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/zyumbrik_platform_core_autogen.dir/ParseCache.txt"
  "zyumbrik_platform_core_autogen"
  "CMakeFiles/zyumbrik_platform_core.dir/Bitmap.cpp.o"
  "CMakeFiles/zyumbrik_platform_core.dir/Bitmap.cpp.o.d"
  "CMakeFiles/zyumbrik_platform_core.dir/Canvas.cpp.o"
  "CMakeFiles/zyumbrik_platform_core.dir/Canvas.cpp.o.d"
  "CMakeFiles/zyumbrik_platform_core.dir/zyumbrik_platform_core_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/zyumbrik_platform_core.dir/zyumbrik_platform_core_autogen/mocs_compilation.cpp.o.d"
  "libzyumbrik_platform_core.a"
  "libzyumbrik_platform_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyumbrik_platform_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
