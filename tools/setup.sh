# Shared by run.sh, test.sh and .ci/run: source it from the top of the checkout.

# install_packages LIST...: installs what the lists name and the system lacks. Elsewhere than on a Debian-like system
# it only says what is needed.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -hvE '^\s*(#|$)' "$@")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Kelvora needs your system's equivalents of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# report_unchecked_leaks PRESET: names the sanitized programs that passed only on a run that left leaks unchecked, after
# their leak checker died on two runs (tools/sanitized-test.sh). They passed, but were not wholly checked.
report_unchecked_leaks() {
    [[ -s build/$1/leaks-unchecked.txt ]] || return 0
    echo "$1: passed with leaks unchecked, the leak checker having died on two runs:"
    sed 's/^/    /' "build/$1/leaks-unchecked.txt"
}
