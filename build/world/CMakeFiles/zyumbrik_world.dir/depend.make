# Empty dependencies file for zyumbrik_world.
# This may be replaced when dependencies are built.
