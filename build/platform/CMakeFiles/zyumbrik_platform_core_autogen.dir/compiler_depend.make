# Empty custom commands generated dependencies file for zyumbrik_platform_core_autogen.
# This may be replaced when dependencies are built.
