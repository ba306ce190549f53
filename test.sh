#!/bin/sh
# Installs what is missing, builds, and runs every test through ctest. With SANITIZE=1 the
# build (in build-asan) has AddressSanitizer and UndefinedBehaviorSanitizer, and any report
# fails the test that made it.
set -eu
cd "$(dirname "$0")"
scripts/deps.sh
if [ "${SANITIZE:-0}" = 1 ]; then
    BUILD_DIR=${BUILD_DIR:-build-asan}
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan-suppressions.txt"
    export LSAN_OPTIONS
    export BUILD_DIR
    scripts/build.sh -DOTW_SANITIZE=ON
else
    scripts/build.sh
fi
cd "${BUILD_DIR:-build}"
if ! ctest --output-on-failure --parallel "$(nproc)"; then
    # LeakSanitizer's own tracer now and then crashes as a process exits, after all its tests
    # passed (a known fault of the runtime): only then are the failed tests run once more.
    grep -q "Tracer caught signal" Testing/Temporary/LastTest.log
    ctest --output-on-failure --rerun-failed
fi
