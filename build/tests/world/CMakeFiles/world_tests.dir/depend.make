# Empty dependencies file for world_tests.
# This may be replaced when dependencies are built.
