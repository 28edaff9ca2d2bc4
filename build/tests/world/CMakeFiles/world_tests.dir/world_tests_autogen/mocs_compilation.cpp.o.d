tests/world/CMakeFiles/world_tests.dir/world_tests_autogen/mocs_compilation.cpp.o: \
 /work/main/build/tests/world/world_tests_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
