#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing,
# and those named as arguments.
# Quick when everything is there: it only asks dpkg.
set -euo pipefail

packages=(
  # toolchain and test frameworks; clang and its runtime for the fuzz targets; xxd prints
  # a failing fuzz input
  build-essential cmake clang-format libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev xxd
  # data compiler: the dictionary sources and the reader of their compressed text; the
  # sources of the base-form index (English exception lists, the Greek spelling dictionary's
  # forms, the Greek stemmer)
  zlib1g-dev dict-freedict-eng-ell dict-freedict-ell-eng wordnet-base hunspell-el libstemmer-dev
  # windowed program: toolkit, the template fonts' metric twins, the sources of the own faces
  qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation2 fonts-dejavu-core fonts-noto-core
  python3-fonttools
  # speech: the synthesiser's library and its voices (English and Greek among them)
  libespeak-ng-dev espeak-ng-data
  # the help file's compiler (chmcmd)
  fp-utils
  # keyboard layouts through XKB; the end-to-end test's virtual display, window manager, key
  # strokes and layouts, and the clipboard reader that reads back what was typed
  libx11-dev xvfb openbox xdotool x11-xkb-utils xkb-data xclip
  # the Debian package: its computed dependencies, its checker, and the validators of the
  # menu entry and the AppStream metadata
  dpkg-dev lintian desktop-file-utils appstream
  # the tray end-to-end test: a tray, the windows' states and places, another window to put in
  # front
  trayer x11-utils x11-apps
  # the look-up end-to-end test: a session bus of its own and a call on it
  dbus-daemon libglib2.0-bin
  # the end-to-end tests' screen captures, read as pixels
  imagemagick
  # the dark palette users set with it, for the end-to-end test of a dark theme
  qt6ct
  # the accessibility end-to-end test: a session bus, the accessibility bus and its registry,
  # and the screen readers' client library that reads the running program
  dbus at-spi2-core python3-pyatspi
)

# Further packages a script needs for itself (a benchmark's peer, say) come as arguments.
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "Cannot install packages (not root and no sudo). Please install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Another install running at the same time holds the lock: wait for it instead of failing.
lock=(-o DPkg::Lock::Timeout=600)
if ! "${run[@]}" apt-get "${lock[@]}" install -y --no-install-recommends "${missing[@]}"; then
  "${run[@]}" apt-get "${lock[@]}" update
  "${run[@]}" apt-get "${lock[@]}" install -y --no-install-recommends "${missing[@]}" || {
    echo "Installing failed. These packages are needed: ${missing[*]}" >&2
    exit 1
  }
fi
