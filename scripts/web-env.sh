# Sourced by scripts/web and scripts/web-libs: where the browser build keeps its toolchain state
# and its libraries. Debian's emscripten ships a frozen cache and "ports" that download, so the
# build uses a private config and a writable copy of the cache, outside the source tree.

LUMAVOC_WEB_CACHE=${LUMAVOC_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumavoc-web}

# The emscripten config and system-library cache belong to one emscripten version.
lumavoc_web_toolchain() {
  local version
  version=$(dpkg-query -W -f='${Version}' emscripten)
  local dir=$LUMAVOC_WEB_CACHE/emscripten-$version
  export EM_CONFIG=$dir/emscripten.config
  export EM_CACHE=$dir/cache
  mkdir -p "$dir"
  if [[ ! -f $EM_CONFIG ]]; then
    sed -e 's|^FROZEN_CACHE = True.*|FROZEN_CACHE = False|' /usr/share/emscripten/.emscripten \
      >"$EM_CONFIG.tmp"
    printf "\nCACHE = '%s'\nPORTS = '%s/ports'\n" "$EM_CACHE" "$EM_CACHE" >>"$EM_CONFIG.tmp"
    mv "$EM_CONFIG.tmp" "$EM_CONFIG"
  fi
  # The prebuilt libc and libc++ that the package ships: copied once, then grown as needed.
  if [[ ! -d $EM_CACHE ]]; then
    cp -a /usr/share/emscripten/cache "$EM_CACHE.tmp"
    rm -f "$EM_CACHE.tmp/cache.lock"
    mv "$EM_CACHE.tmp" "$EM_CACHE"
  fi
  # Debian's emscripten finds acorn there; a node from outside Debian does not search it.
  export NODE_PATH=/usr/share/nodejs
}

# The libraries, keyed by the versions of emscripten and of every library's Debian package, and
# by the revision of the recipe in scripts/web-libs: any change means a fresh prefix.
lumavoc_web_lib_key() {
  local recipe=$1
  {
    echo "recipe $recipe"
    dpkg-query -W -f='${Version}\n' emscripten
    for p in libsqlite3-dev zlib1g-dev libpng-dev libfreetype-dev libpugixml-dev nlohmann-json3-dev \
      libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev; do
      echo "$p $(apt-cache policy "$p" | awk '/Candidate:/ {print $2}')"
    done
  } | sha256sum | cut -c1-16
}
