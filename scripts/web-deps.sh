#!/usr/bin/env bash
# Builds the libraries the browser build needs and emscripten does not bring, from Debian's source
# packages, into a cache outside the source tree: Bullet, SQLite, FreeType, SDL2, SDL2_ttf and
# OpenSSL's libcrypto, static, for wasm32 without threads. Each library is built once per
# source version and build step; a second run only checks the stamps. Prints the prefix on stdout.
set -euo pipefail
cache=${SNACKROLL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/snackroll-web}
prefix=$cache/prefix
jobs=${SNACKROLL_WEB_JOBS:-$(nproc)}
# Debian's emscripten finds its optimiser's JavaScript parser (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$cache/src" "$cache/build" "$cache/stamps" "$prefix/include" "$prefix/lib"

# The first version the source entries offer, the one apt-cache ranks first (the newest a list
# names may not be on the mirror yet). Reads the whole list, so the pipe never breaks.
version_of() { apt-cache showsrc "$1" | awk '/^Version:/ && !seen { print $2; seen = 1 }'; }

# Unpacks a source package version once; prints its folder.
fetch_source() {
  local package=$1 version=$2
  local folder=$cache/src/$package-$version
  if [ ! -d "$folder" ]; then
    local work=$cache/src/.fetch-$package
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && apt-get source --only-source "$package=$version" >&2) ||
      { echo "cannot fetch the source of $package $version" >&2; exit 1; }
    local unpacked
    unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -print -quit)
    [ -n "$unpacked" ] || { echo "the source of $package $version did not unpack" >&2; exit 1; }
    mv "$unpacked" "$folder"
    rm -rf "$work"
  fi
  echo "$folder"
}

# Runs the build of one package unless its stamp says this source version was already built by
# this build step and this emscripten.
build_once() {
  local package=$1 step=$2 version source
  version=$(version_of "$package")
  [ -n "$version" ] || { echo "no source package $package (scripts/install-deps.sh web adds the source entries)" >&2; exit 1; }
  local stamp=$cache/stamps/$package-$version-$( (declare -f "$step" cmake_build; emcc --version | sed -n 1p) | sha1sum | cut -c1-12)
  [ -f "$stamp" ] && return 0
  source=$(fetch_source "$package" "$version")
  echo "building $package $version for the web" >&2
  "$step" "$source" "$cache/build/$package"
  touch "$stamp"
}

cmake_build() {
  local source=$1 build=$2; shift 2
  rm -rf "$build"
  emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >&2
  cmake --build "$build" --parallel "$jobs" >&2
  cmake --install "$build" >&2
}

build_bullet() {
  cmake_build "$1" "$2" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
    -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
}

# The source tree makes its single-file form with host tools (tclsh); only that file is cross-compiled.
# One page is the only user of its store, so the exclusive locking mode keeps the write-ahead log's
# index in memory instead of a shared-memory file, which the browser's file system cannot map.
build_sqlite() {
  local source=$1 build=$2
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$source/configure" --disable-tcl >&2 && make -j"$jobs" sqlite3.c >&2)
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$build/sqlite3ext.h" "$prefix/include/"
}

build_freetype() {
  cmake_build "$1" "$2" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# No threads, as the whole build; SDL's audio stays in for its WAV reader (the device is OpenAL).
build_sdl2() {
  cmake_build "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_PTHREADS=OFF
}

build_sdl2_ttf() {
  cmake_build "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_INSTALL=ON
}

# OpenSSL configures itself with perl; only libcrypto is needed (hashes, base64, ciphers).
build_openssl() {
  local source=$1 build=$2
  rm -rf "$build" && cp -a "$source" "$build"
  (cd "$build" && CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared \
      no-dso no-engine no-tests no-sock no-ui-console no-afalgeng no-secure-memory --prefix="$prefix" >&2 &&
   make -j"$jobs" build_generated >&2 && make -j"$jobs" libcrypto.a >&2)
  cp "$build/libcrypto.a" "$prefix/lib/"
  mkdir -p "$prefix/include/openssl" && cp "$build"/include/openssl/*.h "$prefix/include/openssl/"
}

# Header-only libraries are the host's own Debian headers: the folder names only them, never
# /usr/include as a whole, so no host C library header is seen by the cross-compiler.
link_headers() {
  local folder=$prefix/host-headers
  mkdir -p "$folder"
  for name in spdlog fmt nlohmann glm stb; do ln -sfn "/usr/include/$name" "$folder/$name"; done
}

build_once bullet build_bullet
build_once sqlite3 build_sqlite
build_once freetype build_freetype
build_once libsdl2 build_sdl2
build_once libsdl2-ttf build_sdl2_ttf
build_once openssl build_openssl
link_headers
echo "$prefix"
