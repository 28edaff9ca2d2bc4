# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for zyumbrik_platform_core_autogen.
