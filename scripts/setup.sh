# Sourced by play.sh, test.sh and CI, from the project's root.

# Installs whatever this machine lacks of packages.txt and of the packages given.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: make sure the libraries in packages.txt are installed." >&2
        return
    fi

    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done < <(printf '%s\n' "$@" | cat packages.txt - | grep -Ev '^(#|$)')
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 werror=OFF
    shift
    [[ -z ${CI:-} ]] || werror=ON
    cmake --preset "$preset" -DKABBIT_WERROR=$werror --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
