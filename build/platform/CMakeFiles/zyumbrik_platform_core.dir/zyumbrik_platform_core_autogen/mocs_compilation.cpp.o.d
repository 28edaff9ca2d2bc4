platform/CMakeFiles/zyumbrik_platform_core.dir/zyumbrik_platform_core_autogen/mocs_compilation.cpp.o: \
 /work/main/build/platform/zyumbrik_platform_core_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
