# Empty custom commands generated dependencies file for world_tests_autogen.
# This may be replaced when dependencies are built.
