#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS
# (default 60) from the committed seed corpus, on inputs of up to 2 KB: a few
# hundred commands, so that even a slow machine ends every input well inside
# the per-input timeout. Inputs the fuzzer finds go to a scratch corpus under
# build-fuzz/, never into the committed one. Any crash, sanitizer report,
# broken invariant, slow input or leak fails the run; the input that did it is
# kept under build-fuzz/artifacts/. AddressSanitizer keeps 16 MB of freed
# memory in quarantine instead of 256: each input sets up a model of a few MB,
# and with the default every one lands on fresh pages, which costs more than
# the input itself; 16 MB still holds the memory of the last few games.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
jobs="${JOBS:-2}"

missing=()
command -v clang++ >/dev/null 2>&1 || missing+=(clang)
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 || missing+=(libfuzzer-14-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}" >&2
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update >&2
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DMORVEL_FUZZ=ON -DMORVEL_TESTS=OFF >&2
cmake --build build-fuzz -j "$jobs" >&2
mkdir -p build-fuzz/artifacts
for target in protocol kernel; do
  scratch="build-fuzz/corpus-$target"
  mkdir -p "$scratch"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=("-dict=fuzz/$target.dict")
  echo "fuzzing $target for ${seconds}s" >&2
  ASAN_OPTIONS="quarantine_size_mb=16${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
  "build-fuzz/morvel-fuzz-$target" -max_total_time="$seconds" -max_len=2048 -timeout=30 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" "${dict[@]}" \
    "$scratch" "fuzz/corpus/$target"
done
