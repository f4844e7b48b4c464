#!/usr/bin/env bash
# Set-up, build and test in one place.
#
#   ./build.sh run [ARGS...]  build, then run the tavrim program (default: 12 km mi)
#   ./build.sh test           build, then run every test suite
#   ./build.sh test6          the same against Qt 6, in build-qt6; it installs
#                             the Qt 5 build beside it too (consumer_side_by_side)
#   ./build.sh sanitize       the test suites once more under AddressSanitizer
#                             and UndefinedBehaviorSanitizer
#   ./build.sh tsan           the suites that convert from several threads, under
#                             ThreadSanitizer
#   ./build.sh fuzz [SECONDS] the fuzz targets, built with clang, libFuzzer,
#                             AddressSanitizer and UndefinedBehaviorSanitizer, each
#                             for SECONDS (default 60); a crash fails
#   ./build.sh memcheck [REGEX]  the test suites (or those matching REGEX) under
#                             valgrind; a leak or a memory error fails
#   ./build.sh soak [COUNT]   COUNT conversions (default 10 million) over every
#                             category; fails if resident memory grows
#   ./build.sh docs           the API reference (build/docs/html); a warning fails
#
# JOBS=N sets how many compilers and suites run at once (default: nproc).
# Missing Debian packages are installed with apt-get when run as root;
# otherwise the one apt-get line to run is printed.
set -euo pipefail
cd "$(dirname "$0")"

# libcurl4-openssl-dev: the network module downloads with libcurl (OpenSSL,
# the TLS library Qt's own builds use); libicu-dev: the CLDR data (country
# names, plural rules, display widths); zlib1g-dev: the rate suites compress
# their own gzip and deflate bodies; ca-certificates: the system's
# certificate authorities, which the download trusts; openssl: the rate
# suites make the certificates of their HTTPS server with it.
packages=(g++ cmake make pkg-config qtbase5-dev gettext libcurl4-openssl-dev libicu-dev zlib1g-dev
    ca-certificates openssl)
# man-db: the suites render the manual page as a reader would.
case "${1:-}" in
test | sanitize) packages+=(man-db) ;;
test6) packages+=(man-db qt6-base-dev) ;;
# clang and libclang-rt-dev: the distribution's clang, whichever version it is.
fuzz) packages+=(clang libclang-rt-dev) ;;
memcheck) packages+=(man-db valgrind) ;;
docs) packages+=(doxygen) ;;
esac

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

# JOBS: how many compilers and test suites run at once (default: every core).
jobs=${JOBS:-$(nproc)}

# build DIR [cmake options...] [-- targets...]
build() {
    local dir=$1 options=() targets=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift && targets=(--target "$@")
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
    cmake --build "$dir" -j "$jobs" "${targets[@]}"
}

# figures DIR: the measurements that the rate suites report (qInfo) in the
# last ctest run in DIR; docs/reliability.md quotes them.
figures() {
    local log=$1/Testing/Temporary/LastTest.log
    grep -h -o 'TestRate[A-Za-z]*::[A-Za-z]*() [0-9].*' "$log" || true
    awk '/Start testing of TestRateFaults/ { f = 1 } f && /^Totals/ { print "TestRateFaults: " $0; f = 0 }' "$log"
}

fuzz_targets=(ratefeed values cli query)

# fuzz SECONDS: every target at once, each for SECONDS, from its seed corpus
# in the repository; new inputs go to build-fuzz/corpus, crashes to
# build-fuzz/artifacts.
fuzz() {
    local seconds=$1 t failed=0 pids=()
    for t in "${fuzz_targets[@]}"; do
        mkdir -p "build-fuzz/corpus/$t" "build-fuzz/artifacts/$t"
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            "build-fuzz/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=30 \
            -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$t/" \
            "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" >"build-fuzz/fuzz-$t.log" 2>&1 &
        pids+=($!)
    done
    for i in "${!fuzz_targets[@]}"; do
        t=${fuzz_targets[$i]}
        if wait "${pids[$i]}"; then
            echo "fuzz_$t: $(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/fuzz-$t.log") executions in ${seconds} s, corpus $(ls "build-fuzz/corpus/$t" | wc -l) inputs, no crash"
        else
            failed=1
            echo "fuzz_$t FAILED; the end of build-fuzz/fuzz-$t.log:" >&2
            tail -n 40 "build-fuzz/fuzz-$t.log" >&2
            echo "Keep the input: copy it from build-fuzz/artifacts/$t/ into tests/fuzz/corpus/$t/" >&2
        fi
    done
    return $failed
}

ensure_packages
case "${1:-}" in
run)
    shift
    build build -DTAVRIM_TEST_LAUNCHER=
    [ $# -gt 0 ] || set -- 12 km mi
    exec build/stage/bin/tavrim "$@"
    ;;
test)
    build build -DTAVRIM_TEST_LAUNCHER=
    ctest --test-dir build --output-on-failure -j "$jobs"
    figures build
    ;;
test6)
    # The Qt 5 build, to be installed beside this one: every target that it
    # installs (consumer_side_by_side installs it), and only those.
    build build -DTAVRIM_TEST_LAUNCHER= -- Tavrim tavrim-network tavrim-cli catalogues \
        program-catalogues
    build build-qt6 -DTAVRIM_QT_MAJOR_VERSION=6 -DTAVRIM_TEST_LAUNCHER= \
        -DTAVRIM_SIDE_BY_SIDE_BUILD="$PWD/build"
    ctest --test-dir build-qt6 --output-on-failure -j "$jobs"
    figures build-qt6
    ;;
sanitize)
    flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    build build-sanitize -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
    # The consumer projects build the library again and check packaging,
    # which the test build does already.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -E '^consumer_'
    ;;
tsan)
    build build-tsan -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread" \
        -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=thread"
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
        ctest --test-dir build-tsan --output-on-failure -j "$jobs" -R 'tst_ratetable|tst_rateload|tst_converter|tst_conversion'
    figures build-tsan
    ;;
fuzz)
    flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
    build build-fuzz -DCMAKE_CXX_COMPILER="$(command -v clang++)" -DTAVRIM_BUILD_FUZZERS=ON \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -- "${fuzz_targets[@]/#/fuzz_}"
    fuzz "${2:-60}"
    ;;
memcheck)
    # Every suite, each under memcheck, and the program that tst_cli starts
    # too, in a build of their own (build-memcheck), whose tests all run
    # under valgrind. Lost memory (definitely or indirectly) and memory
    # errors fail; valgrind writes to build-memcheck/memcheck/, one log for
    # each process, and the logs with findings are shown.
    logs=$PWD/build-memcheck/memcheck
    rm -rf "$logs" && mkdir -p "$logs"
    build build-memcheck -DTAVRIM_TEST_LAUNCHER="valgrind;--tool=memcheck;--fair-sched=yes;--leak-check=full;--show-leak-kinds=definite,indirect;--errors-for-leak-kinds=definite,indirect;--error-exitcode=99;--trace-children=yes;--trace-children-skip=*/msgfmt,*/msgmerge,*/msgcmp,*/msginit,*/xgettext,*/locale,*/gdb;--num-callers=40;--suppressions=$PWD/tests/valgrind.supp;--log-file=$logs/%p.log"
    status=0
    # gettext's own tools, locale and gdb are not ours to check; Qt's
    # regular expressions compile to machine code that memcheck cannot
    # follow. Threads are scheduled fairly, or a thread that waits for a
    # download can starve behind threads that convert in a loop. The
    # every-symbol suite runs the program six thousand times, which tst_cli
    # and tst_languages check under memcheck in every form; of the
    # languages' tables, whose runs follow each other, English, a language
    # of three plural forms, one of wide characters and the pseudo-language
    # stand for all.
    QT_ENABLE_REGEXP_JIT=0 TAVRIM_LARGE_CACHE_MB=5 TAVRIM_LANGUAGE_TABLES="en ru ja xx" \
        ctest --test-dir build-memcheck --output-on-failure \
        -j "$jobs" -E '^consumer_|msgfmt|^tst_everysymbol$' ${2:+-R "$2"} || status=$?
    # A log without a summary is a process that went on as a program that
    # is not checked (exec of a skipped tool); a crash fails its test.
    findings=$(grep -l 'ERROR SUMMARY: [1-9]' "$logs"/*.log || true)
    for log in $findings; do
        echo "== $log" >&2
        cat "$log" >&2
    done
    echo "memcheck: $(ls "$logs" | wc -l) processes checked," \
        "$(grep -h 'definitely lost:' "$logs"/*.log | awk '{s += $4} END {print s + 0}') bytes definitely lost," \
        "$(grep -h 'indirectly lost:' "$logs"/*.log | awk '{s += $4} END {print s + 0}') bytes indirectly lost," \
        "$(echo "$findings" | grep -c . || true) processes with findings"
    [ -z "$findings" ] || status=1
    exit $status
    ;;
docs)
    build build -DTAVRIM_TEST_LAUNCHER= -- docs
    echo "API reference: build/docs/html/index.html"
    ;;
soak)
    build build -DTAVRIM_TEST_LAUNCHER= -- tavrim-soak
    build/tools/tavrim-soak "${2:-10000000}"
    ;;
*)
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
    exit 2
    ;;
esac
