#!/usr/bin/env bash
# Builds the literal-reader, evaluator and runtime-library fuzz targets with libFuzzer and the address and
# undefined-behaviour sanitizers (into build-fuzz/), then runs each for a bounded time.
# Exits non-zero on a crash, a leak, a time-out or running out of memory.
#   FUZZ_SECONDS  seconds per target (default 30)
#   FUZZ_CXX      the compiler (default clang++)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-30}"
cxx="${FUZZ_CXX:-clang++}"
out=build-fuzz

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "fuzz: $cxx not found (tools/install-deps.sh installs clang)" >&2
    exit 1
fi

mkdir -p "$out/obj" "$out/artifacts"
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=undefined -Isrc)

# The vm sources once, as objects: -fsanitize=fuzzer-no-link instruments without a main.
objs=()
for src in src/vm/*.cpp src/engine/*.cpp; do
    obj="$out/obj/$(echo "${src%.cpp}" | tr / _).o"
    objs+=("$obj")
    "$cxx" "${flags[@]/-fsanitize=fuzzer,address,undefined/-fsanitize=fuzzer-no-link,address,undefined}" \
        -c "$src" -o "$obj" &
done
wait
vm_objs=()
for o in "${objs[@]}"; do
    [[ "$o" == *src_engine_* ]] || vm_objs+=("$o")
done
"$cxx" "${flags[@]}" fuzz/literal_fuzz.cpp "${vm_objs[@]}" -o "$out/literal_fuzz"
"$cxx" "${flags[@]}" fuzz/evaluator_fuzz.cpp "${objs[@]}" -o "$out/evaluator_fuzz"
"$cxx" "${flags[@]}" fuzz/library_fuzz.cpp "${objs[@]}" -o "$out/library_fuzz"

run() {
    local name=$1
    local corpus="$out/corpus/$name"
    mkdir -p "$corpus"
    echo "fuzz: $name for ${seconds}s"
    # New inputs go to the first folder; the seeds in tests/fixtures stay as they are.
    "$out/${name}_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=5 \
        -dict=fuzz/lua.dict -artifact_prefix="$out/artifacts/$name-" -print_final_stats=1 \
        "$corpus" "tests/fixtures/fuzz/$name" 2>"$out/$name.log" || {
        status=$?
        tail -n 60 "$out/$name.log" >&2
        echo "fuzz: $name failed (exit $status); the input is in $out/artifacts/" >&2
        exit "$status"
    }
    grep -E "^(stat::number_of_executed_units|Done)" "$out/$name.log" || true
}

run literal
run evaluator
run library
echo "fuzz: no crash, leak or time-out"
