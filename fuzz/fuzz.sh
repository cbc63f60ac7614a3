#!/usr/bin/env bash
# Builds the fuzz harnesses of fuzz/ with clang and libFuzzer (AddressSanitizer and UBSan on every target) in their
# own build folder, and runs each for a given time. docs/FUZZ.md says more.
#
#   fuzz/fuzz.sh instalar                      the Debian packages it needs (clang and its libFuzzer runtime)
#   fuzz/fuzz.sh compilar [harness...]         configures build-fuzz and builds the harnesses (all by default)
#   fuzz/fuzz.sh ejecutar [harness...]         runs each for KORVELIX_FUZZ_SEGUNDOS (60), KORVELIX_FUZZ_PARALELOS
#                                              (2) at a time
#   fuzz/fuzz.sh [harness...]                  compilar, then ejecutar
#
# Each run starts from the harness's seeds (fuzz/corpus/<harness>, read only) and from what earlier runs found
# (build-fuzz/corpus/<harness>, not kept in the repository); an input that crashes, hangs (10 s), leaks or makes a
# sanitizer report is written to fuzz/fallos/<harness>/ and ends that harness's run. Keep it there once the fault is
# mended: the ordinary build's ctest (label fuzz) replays every seed and every kept input of each harness. The last
# line says, per harness, the inputs run and the inputs that failed; the whole log is build-fuzz/registros/.
# KORVELIX_FUZZ_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$(pwd)
dir=${KORVELIX_FUZZ_DIR:-build-fuzz}
segundos=${KORVELIX_FUZZ_SEGUNDOS:-60}
paralelos=${KORVELIX_FUZZ_PARALELOS:-2}
todos=(expresion fuente_tabla fuente_pagina perfil metafile intercambio)

instalar() {
  if command -v clang++ > /dev/null && [ -n "$(find /usr/lib -name 'libclang_rt.fuzzer-x86_64.a' -print -quit 2> /dev/null)" ]; then
    return
  fi
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang libclang-rt-dev
}

compilar() {
  local arneses=("$@")
  [ ${#arneses[@]} -gt 0 ] || arneses=("${todos[@]}")
  cmake -S . -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELIX_FUZZ=ON -DKORVELIX_TESTS=OFF -DKORVELIX_BENCH=OFF > /dev/null
  cmake --build "$dir" -j "$(nproc)" --target "${arneses[@]/#/fuzz_}"
}

# One harness for the given time: its summary line on stdout.
uno() {
  local arnes=$1
  local trabajo="$dir/corpus/$arnes" fallos="$raiz/fuzz/fallos/$arnes" registro="$dir/registros/$arnes.log"
  mkdir -p "$trabajo" "$fallos" "$dir/registros"
  local antes
  antes=$(find "$fallos" -type f ! -name '.*' | wc -l)
  local estado=0
  # Leaks that the system libraries keep until the process ends (fontconfig's caches, ...) are not ours: the same
  # suppressions as the tests'. Undefined behaviour stops the run with its stack.
  LSAN_OPTIONS="suppressions=$raiz/cmake/FugasSistema.supp:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  "$dir/fuzz/fuzz_$arnes" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$fallos/" "$trabajo" "$raiz/fuzz/corpus/$arnes" > "$registro" 2>&1 || estado=$?
  local ejecutadas nuevas tiempo
  ejecutadas=$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro" | tail -1)
  tiempo=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$registro" | tail -1)
  nuevas=$(( $(find "$fallos" -type f ! -name '.*' | wc -l) - antes ))
  if [ "$nuevas" -gt 0 ] || [ "$estado" -ne 0 ]; then
    echo "$arnes: ${ejecutadas:-0} inputs, then stopped at a failing one ($nuevas kept in fuzz/fallos/$arnes, exit status $estado)"
  else
    echo "$arnes: ${ejecutadas:-0} inputs in ${tiempo:-$segundos} s, 0 failing"
  fi
}

ejecutar() {
  local arneses=("$@")
  [ ${#arneses[@]} -gt 0 ] || arneses=("${todos[@]}")
  export -f uno
  export dir raiz segundos
  printf '%s\n' "${arneses[@]}" | xargs -P "$paralelos" -I{} bash -c 'uno "$1"' _ {} | sort
}

case "${1:-}" in
  instalar) instalar ;;
  compilar) shift; compilar "$@" ;;
  ejecutar) shift; ejecutar "$@" ;;
  *) compilar "$@" && ejecutar "$@" ;;
esac
