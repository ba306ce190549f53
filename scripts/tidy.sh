#!/bin/sh
# Runs clang-tidy with the checks of .clang-tidy over the sources of src/, tests/ and bench/,
# in parallel (JOBS, default all processors), from the compile commands of $BUILD_DIR
# (default: build), which it builds first so that the generated headers exist. Generated
# files are not checked. Prints the findings and exits non-zero on any.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh clang-tidy-14
BUILD_DIR=${BUILD_DIR:-build}
export BUILD_DIR
scripts/build.sh
root=$(pwd)
log=$BUILD_DIR/tidy.log
status=0
run-clang-tidy-14 -p "$BUILD_DIR" -j "${JOBS:-$(nproc)}" -quiet \
    -header-filter="^$root/(src|tests|bench)/" "^$root/(src|tests|bench)/" >"$log" 2>&1 ||
    status=$?
grep -v -e '^clang-tidy-14 ' -e '^[0-9]* warnings\? generated\.$' "$log" || true
[ "$status" -eq 0 ] && echo "clang-tidy: no findings"
exit "$status"
