# Empty dependencies file for zyumbrik_platform_core.
# This may be replaced when dependencies are built.
