#!/usr/bin/env bash
# Set-up, build and test in one place.
#
#   ./build.sh run [ARGS...]  build, then run the tavrim program (default: 12 km mi)
#   ./build.sh test           build, then run every test suite
#   ./build.sh sanitize       the test suites once more under AddressSanitizer
#                             and UndefinedBehaviorSanitizer
#   ./build.sh tsan           the suites that convert from several threads, under
#                             ThreadSanitizer
#
# Missing Debian packages are installed with apt-get when run as root;
# otherwise the one apt-get line to run is printed.
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake make pkg-config qtbase5-dev gettext)

ensure_packages() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages; install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

jobs=$(nproc)

# build DIR [cmake options...]
build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

ensure_packages
case "${1:-}" in
run)
    shift
    build build
    [ $# -gt 0 ] || set -- 12 km mi
    exec build/stage/bin/tavrim "$@"
    ;;
test)
    build build
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
sanitize)
    flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    build build-sanitize -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    ;;
tsan)
    build build-tsan -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread"
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
        ctest --test-dir build-tsan --output-on-failure -j "$jobs" -R 'tst_ratetable|tst_rateload|tst_converter'
    ;;
*)
    sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
