#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display, sound card or network.
# Arguments go to ctest, as in ./test.sh -R Shop. PRESET=asan or PRESET=tsan picks a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
preset=${PRESET:-release}
install_packages
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
