# Shared by ./play, ./check, ./serve and CI. Sourced, not run.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages of the named groups of packages.txt.
packages_of() {
    awk -v groups=" $* " '/^\[/ { on = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
                          on && !/^#/ && NF' "$root/scripts/packages.txt"
}

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Make sure that you have what these packages hold:" >&2
        packages_of "$@" | xargs >&2
        return
    fi
    local missing=() package
    for package in $(packages_of "$@"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TESTS(ON|OFF|"") [TARGET...]; an empty TESTS keeps what the build folder has.
build() {
    local preset=$1 tests=$2
    shift 2
    (cd "$root" &&
        cmake --preset "$preset" ${tests:+-DSALVAGE_TESTS=$tests} --log-level=WARNING >/dev/null &&
        cmake --build --preset "$preset" ${1:+--target "$@"}) >&2
}
