#!/bin/sh
# Builds the libFuzzer harnesses with clang into build-fuzz (BUILD_DIR) and runs each for
# SECONDS seconds (default 60) on a working corpus under the build folder, seeded from the
# harness's seed folders. Prints each harness's executions and crashes; exits non-zero
# when any harness crashed. Crash inputs stay in build-fuzz/fuzz/NAME/crashes/.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/deps.sh clang libclang-rt-14-dev
BUILD_DIR=${BUILD_DIR:-build-fuzz}
export BUILD_DIR
CC=clang CXX=clang++ scripts/build.sh -DOTW_FUZZ=ON
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

failed=0
for harness in "$BUILD_DIR"/bin/fuzz_*; do
    case $harness in *.options) continue ;; esac
    name=${harness##*/fuzz_}
    MAX_LEN=4096
    SEEDS=
    . "$harness.options"
    work=$BUILD_DIR/fuzz/$name
    mkdir -p "$work/corpus" "$work/crashes"
    for folder in $SEEDS; do
        find "$folder" -maxdepth 1 -type f ! -name '*.md' -exec cp {} "$work/corpus/" \;
    done
    started=$work/started
    touch "$started"
    status=0
    "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$MAX_LEN" \
        -print_final_stats=1 -artifact_prefix="$work/crashes/" "$work/corpus" \
        >"$work/log" 2>&1 </dev/null || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")
    crashes=$(find "$work/crashes" -type f -newer "$started" | wc -l)
    echo "fuzz_$name: ${executions:-0} executions (${speed:-0}/s), $crashes crashes"
    if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then
        failed=1
        find "$work/crashes" -type f -newer "$started" -exec echo "  crash input: {}" \;
        tail -n 40 "$work/log"
    fi
done
exit "$failed"
