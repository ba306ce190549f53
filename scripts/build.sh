#!/bin/sh
# Configures and builds into $BUILD_DIR (default: build). Extra arguments go to cmake.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "$@" >/dev/null
# Ninja builds in parallel by itself; CMAKE_BUILD_PARALLEL_LEVEL, when set, caps it.
cmake --build "$BUILD_DIR"
