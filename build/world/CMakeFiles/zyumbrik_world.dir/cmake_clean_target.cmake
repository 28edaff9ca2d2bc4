file(REMOVE_RECURSE
  "libzyumbrik_world.a"
)
