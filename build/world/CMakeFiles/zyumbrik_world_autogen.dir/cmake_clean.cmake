file(REMOVE_RECURSE
  "CMakeFiles/zyumbrik_world_autogen"
  "zyumbrik_world_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zyumbrik_world_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
