#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the files whose paths match the arguments. Takes some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
# Debian's default clang-tidy is too old for this standard library's <ranges>.
install_packages clang-tidy-16
cmake --preset release --log-level=WARNING >/dev/null
run-clang-tidy-16 -p build/release -quiet -extra-arg=-Wno-unknown-warning-option "${@:-$PWD/(src|tools|bench)/}"
