#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a while, side by side, each from its committed
# seeds in tests/fuzz/corpus/<target>/. Usage: scripts/run-fuzzers.sh BUILD_DIR [SECONDS]
#
# Each target has a fixed memory cap and a time-out per input. Inputs the fuzzer finds go to a
# scratch corpus in BUILD_DIR/fuzz-corpus (kept, so a local rerun goes on from there), never
# into the committed seeds. A crash, sanitizer report, leak, time-out or memory overrun in any
# target fails the script; the input that caused it is kept in BUILD_DIR/fuzz-findings and the
# end of that target's log is printed.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: $0 BUILD_DIR [SECONDS]}
seconds=${2:-60}
seeds=tests/fuzz/corpus
memory_mb=2048
input_timeout_s=10

targets=("$build"/fuzz/*_fuzz)
[ -x "${targets[0]}" ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }

# Whatever a target leaves in its temporary folder (after a crash, say) goes with this one.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumora-fuzzers-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/fuzz-findings" "$build/fuzz-logs"

names=()
pids=()
for target in "${targets[@]}"; do
    name=$(basename "$target")
    [ -d "$seeds/$name" ] || { echo "$name has no seeds in $seeds/$name" >&2; exit 1; }
    mkdir -p "$build/fuzz-corpus/$name" "$scratch/$name"
    TMPDIR="$scratch/$name" "$target" -max_total_time="$seconds" -rss_limit_mb="$memory_mb" \
        -timeout="$input_timeout_s" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-findings/$name-" \
        "$build/fuzz-corpus/$name" "$seeds/$name" >"$build/fuzz-logs/$name.log" 2>&1 &
    names+=("$name")
    pids+=($!)
done

echo "fuzzing ${names[*]} for ${seconds} s each"
failed=0
for i in "${!pids[@]}"; do
    name=${names[$i]}
    log="$build/fuzz-logs/$name.log"
    if wait "${pids[$i]}"; then
        echo "$name: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" || echo done)"
    else
        failed=1
        echo "$name: FAILED (log: $log, inputs: $build/fuzz-findings/$name-*)"
        tail -n 40 "$log"
    fi
done
exit "$failed"
