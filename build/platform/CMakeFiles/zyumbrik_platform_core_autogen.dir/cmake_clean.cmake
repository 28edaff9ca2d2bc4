file(REMOVE_RECURSE
  "CMakeFiles/zyumbrik_platform_core_autogen"
  "zyumbrik_platform_core_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zyumbrik_platform_core_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
