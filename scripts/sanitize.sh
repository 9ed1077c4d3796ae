# Sourced by ./test: builds every target again with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs the tests there; any report fails the run.
sanitized_tests() {
    local root=$1
    shift
    cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTUPENI_SANITIZE=ON >/dev/null
    cmake --build "$root/build-asan" -j "$(nproc)"
    (
        cd "$root/build-asan"
        export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0
        export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$root/scripts/ubsan.supp
        export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2 "$@"
    )
}
