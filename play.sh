#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments are passed on; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    source scripts/setup.sh
    install_packages
    build release kabbit bundle
)
exec "$root/build/release/kabbit" "$@"
