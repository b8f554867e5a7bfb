#!/bin/sh
# Builds the libFuzzer targets (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for SECONDS
# (default 60), starting from the seed corpus in fuzz/corpus/.
# Fails on any crash, leak, sanitizer report, broken property or an input
# that takes longer than 2 s. A finding's input is left in build-fuzz/findings/.
#
# Usage: scripts/fuzz.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac

launcher=""
if command -v ccache >/dev/null 2>&1; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVELMORA_BUILD_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF $launcher >/dev/null
cmake --build build-fuzz --target fuzz-all --parallel "$(nproc)"

# Leaks inside Qt and fontconfig are not ours (see the suppression file).
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"

mkdir -p build-fuzz/findings
failed=""
for target in build-fuzz/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  # A working corpus outside the tree: new inputs do not land in the repository.
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "== $name: ${seconds} s"
  if "$target" "$corpus" "fuzz/corpus/$name" -max_total_time="$seconds" -timeout=2 \
       -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
       -artifact_prefix="build-fuzz/findings/$name-" >"build-fuzz/$name.log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::average_exec_per_sec' "build-fuzz/$name.log" || true
  else
    echo "!! $name found a fault; input and log: build-fuzz/findings/, build-fuzz/$name.log"
    tail -n 40 "build-fuzz/$name.log"
    failed="$failed $name"
  fi
done

if [ -n "$failed" ]; then
  echo "fuzzing failed:$failed" >&2
  exit 1
fi
echo "fuzzing passed"
