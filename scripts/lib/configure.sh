# Sourced by the scripts: configures a build directory with Ninja (when installed), starting the
# directory afresh if it was made with another generator.
vornik_configure() {
  local dir=$1; shift
  local generator="Unix Makefiles"
  command -v ninja >/dev/null 2>&1 && generator="Ninja"
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q "^CMAKE_GENERATOR:INTERNAL=$generator\$" "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  cmake -S . -B "$dir" -G "$generator" "$@" >/dev/null
}
