world/CMakeFiles/zyumbrik_world.dir/zyumbrik_world_autogen/mocs_compilation.cpp.o: \
 /work/main/build/world/zyumbrik_world_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
