#!/bin/sh
# Builds in release mode, makes the benchmark data in a temporary folder and prints the
# table of every case and anchor. RUNS sets the timed runs after the warm-up (default 5);
# --tiny runs the small data of the smoke test.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_DIR=build-bench BUILD_TYPE=Release scripts/build.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen build-bench/bin/otw-bench all "$work" --runs "${RUNS:-5}" "$@"
