# Empty custom commands generated dependencies file for zyumbrik_world_autogen.
# This may be replaced when dependencies are built.
