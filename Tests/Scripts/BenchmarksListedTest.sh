#!/usr/bin/env bash
# Every benchmark that the program offers is described in the guide to the tools.
# Usage: BenchmarksListedTest.sh ZOZI-BENCH GUIDE
set -uo pipefail
bench=$1 guide=$2

names=$("$bench" --benchmark_list_tests | sed 's|/.*||' | sort -u)
[[ -n $names ]] || { echo "$bench lists no benchmark"; exit 1; }
missing=0
for name in $names; do
    if ! grep -q "\`$name[\`/]" "$guide"; then
        echo "$name is not described in $guide"
        missing=1
    fi
done
exit $missing
