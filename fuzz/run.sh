#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for SECONDS (default 60),
# several at once. Fails on any crash, leak, timeout or out-of-memory; prints each target's
# executions and coverage. FUZZ_JOBS caps the targets run at once (default: the cores).
# FUZZ_TARGETS picks some of them ("sound music"). Crashing inputs are kept in
# build-fuzz/findings/, the grown corpus in build-fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: fuzzing skipped"
  exit 0
fi

# libFuzzer ships apart from the compiler on Debian
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  version=$(clang++ -dumpversion | cut -d. -f1)
  echo "installing libclang-rt-$version-dev for libFuzzer"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "libclang-rt-$version-dev"
fi

scripts/install-deps.sh
dir=build-fuzz
cmake -S . -B "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DDD_FUZZ=ON \
  -DDD_TESTS=OFF -DDD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
read -r -a targets <<<"${FUZZ_TARGETS:-scene sprite font sound music input_script bindings}"
jobs=${FUZZ_JOBS:-$(nproc)}
mkdir -p "$dir/findings" "$dir/logs"
if ! cmake --build "$dir" -j"$(nproc)" --target "${targets[@]/#/fuzz_}" >"$dir/logs/build.log" 2>&1; then
  grep -E 'error|Error' "$dir/logs/build.log" | head -20
  echo "the fuzz targets do not build (all of it in $dir/logs/build.log)"
  exit 1
fi

run_one() {
  local t=$1 corpus="$dir/corpus/$1" rc=0 dict=fuzz/yaml.dict
  case $t in input_script | bindings) dict=fuzz/lines.dict ;; esac
  mkdir -p "$corpus"
  # the grown corpus first: new inputs go there, the seeds in fuzz/ stay as they are
  rm -f "$dir/logs/$t.rc"
  "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -dict="$dict" \
    -artifact_prefix="$dir/findings/$t-" "$corpus" "fuzz/corpus/$t" >"$dir/logs/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$dir/logs/$t.rc"
}

for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$t" &
done
wait

failed=0
for t in "${targets[@]}"; do
  status=ok
  if [ "$(cat "$dir/logs/$t.rc" 2>/dev/null)" != 0 ]; then
    status=FAILED
    failed=1
  fi
  log="$dir/logs/$t.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  printf '%-13s %-6s execs=%s cov=%s\n' "$t" "$status" "${execs:-?}" "${cov:-?}"
  if [ "$status" != ok ]; then
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|ALARM|.*out-of-memory|artifact_prefix|Test unit written)' "$log" |
      head -8 | sed 's/^/    /'
  fi
done
exit "$failed"
