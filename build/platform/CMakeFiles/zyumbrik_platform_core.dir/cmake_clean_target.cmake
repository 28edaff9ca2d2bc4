file(REMOVE_RECURSE
  "libzyumbrik_platform_core.a"
)
