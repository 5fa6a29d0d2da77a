#!/usr/bin/env bash
# Runs every fuzz target (build-fuzz/fuzz/fuzz_<name>, one per fuzz/seeds/<name>) for
# SECONDS, all at once, each input within 2 s and 512 MB. First each replays its
# stored crashers, which must all pass now. The corpus grows in build-fuzz/corpus/<name>; a new crasher lands in
# build-fuzz/artifacts/<name>/ and fails the run (copy it to fuzz/crashers/<name>/
# once it is fixed).
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bin=build-fuzz/fuzz
status=0
pids=()
names=()
for seeds in fuzz/seeds/*/; do
    name="$(basename "$seeds")"
    crashers=(fuzz/crashers/"$name"/*)
    if [ -e "${crashers[0]}" ] && ! "$bin/fuzz_$name" "${crashers[@]}" >"build-fuzz/$name-crashers.log" 2>&1; then
        echo "fuzz $name: a stored crasher fails again, see build-fuzz/$name-crashers.log"
        status=1
    fi
    mkdir -p "build-fuzz/corpus/$name" "build-fuzz/artifacts/$name"
    # Save databases are pages of 4 KiB: let inputs grow to a few of them, and never cut
    # a seed short (the translation table is larger). Every input is done within 2 s and
    # 512 MB, or it counts as a crasher.
    largest="$(find -L "$seeds" -type f -printf '%s\n' | sort -n | tail -1)"
    max_len=$(( ${largest:-0} > 65536 ? largest : 65536 ))
    "$bin/fuzz_$name" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=512 -max_len="$max_len" \
        -artifact_prefix="build-fuzz/artifacts/$name/" "build-fuzz/corpus/$name" "$seeds" \
        >"build-fuzz/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done
for i in "${!pids[@]}"; do
    name="${names[$i]}"
    if wait "${pids[$i]}"; then
        echo "fuzz $name: $(grep -E '^#[0-9]+' "build-fuzz/$name.log" | tail -1)"
    else
        echo "fuzz $name: FAILED, see build-fuzz/$name.log and build-fuzz/artifacts/$name/"
        grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "build-fuzz/$name.log" | head -5
        status=1
    fi
done
exit $status
