#!/usr/bin/env bash
# Runs one test process in a setting of its own, so that processes running side by side (a whole test binary
# beside the same binary's tests one by one) never meet:
# - a private temporary folder (TMPDIR, and TEST_TMPDIR for GoogleTest), removed when the process ends, with the
#   user's configuration and data folders (XDG) inside it;
# - the toolkit kept from opening OpenGL, and malloc asked for large pages (below);
# - for a sanitizer build, the leak suppressions of the system libraries (cmake/FugasSistema.supp), and undefined
#   behaviour reported with its stack and stopping the process. Options already in the environment come after
#   ours and win.
# It runs once for every test, so it starts no program it can do without: the shell's own words instead of dirname
# and mktemp, the three folders made by one mkdir. A program started here is paid some two thousand times in one
# test run, and on the virtual machines we test on every program started costs about 10 ms of processor time.
# cmake/ConPantalla.sh reads this file into its own shell (`source`) instead of starting a second one.
set -u
raiz=${BASH_SOURCE[0]%/*}
[ "$raiz" = "${BASH_SOURCE[0]}" ] && raiz=.
case $raiz in /*) ;; *) raiz=$PWD/$raiz ;; esac
# The folder's name is unique among running processes ($$), and $RANDOM keeps it from meeting one left behind by a
# process of the same number that was killed; mkdir fails on a folder that is there, and the next name is tried.
for ((intento = 0; ; intento++)); do
  carpeta=${TMPDIR:-/tmp}/korvelix-prueba.$$.$RANDOM$RANDOM
  mkdir -m 700 "$carpeta" "$carpeta/config" "$carpeta/datos" 2>/dev/null && break
  if ((intento == 20)); then
    echo "Aislado: no private folder could be made in ${TMPDIR:-/tmp}" >&2
    exit 1
  fi
done
trap 'rm -rf "$carpeta"' EXIT
export TMPDIR="$carpeta" TEST_TMPDIR="$carpeta" XDG_CONFIG_HOME="$carpeta/config" XDG_DATA_HOME="$carpeta/datos"
export LSAN_OPTIONS="suppressions=$raiz/FugasSistema.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# The toolkit opens OpenGL on every display it connects to, only to learn which of the display's visuals OpenGL could
# draw on; nothing here draws with OpenGL. On a virtual display that loads the software renderer and its compiler
# (libLLVM): a window test binary running no test took 0.28 CPU-seconds with it and 0.15 without; over the tests run
# one per process the gain was about 5 % (docs/BUILDING.md). GDK_GL=disable skips it; a value already in the
# environment wins.
export GDK_GL="${GDK_GL-disable}"
# Printing and page tests draw A4 sheets at 300 dots (some 35 MB each) and thirteen of them in one print job. On the
# virtual machines we test on, every first touch of a 4 KB page of memory is a costly fault: a test printing one
# declaration twice spent four fifths of its 5 s in the kernel. The C library's own setting below asks for large
# (2 MB) pages for what malloc takes from the system: that test then took 0.6-1.2 s, and the window test binaries run
# whole 87 CPU-seconds less altogether (docs/BUILDING.md). It changes how memory is handed out, not what is computed
# or drawn; without large pages on the machine it does nothing. A value already in the environment wins.
export GLIBC_TUNABLES="${GLIBC_TUNABLES-glibc.malloc.hugetlb=1}"
"$@"
