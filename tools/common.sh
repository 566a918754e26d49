# shellcheck shell=bash
# What ./play and ./check share. Progress goes to standard error, so standard output is the program's own.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Lists the packages of the named groups of packages.txt.
packages_in() {
    awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        wanted && /^[a-z0-9]/ { print $1 }' "$root/packages.txt"
}

# Installs what is missing of the named groups. On a system without apt, the build will say what it lacks.
install_packages() {
    command -v apt-get >/dev/null || return 0
    local package missing=() as_root=()
    for package in $(packages_in "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "please install these packages as root: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 || echo "The package lists could not be refreshed; trying the old ones." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
        fail "could not install: ${missing[*]}"
}

# One job for each processor, but no more than there are gigabytes of memory. JOBS overrides it.
job_count() {
    echo "${JOBS:-$(awk -v cores="$(nproc)" '
        /^MemTotal/ { fit = int($2 / 1000000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo)}"
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    cmake -S "$root" --preset "$preset" >/dev/null || fail "the build could not be configured"
    cmake --build "$root/build/$preset" --parallel "$(job_count)" --target "$@" >&2 || fail "the build failed"
}
