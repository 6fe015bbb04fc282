#!/usr/bin/env bash
# Builds everything and runs the tests without a window. Options after the first go to CTest, such as -R Shop.
#   --sanitize   under AddressSanitizer and UBSan
#   --soak       with the long runs of the seeded tests, each of as many rounds as fit a third of a test's time, and
#                never fewer than its floor (both together: the long runs under the sanitizers)
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source scripts/setup.sh
install_packages

preset=release folder=build
while true; do
    case ${1:-} in
        --sanitize) preset=sanitize folder=build-sanitize && shift ;;
        --soak) export ZOZI_SOAK=1 && shift ;;
        *) break ;;
    esac
done

# The resources are rendered once, by the quick build of their generator.
build release build resources
build "$preset" "$folder"
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
