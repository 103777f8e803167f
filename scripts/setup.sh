#!/usr/bin/env bash
# Installs the Debian packages Zelvo needs, if missing: those to build and run it (Qt's
# translation tools build zelvo-cli's Japanese messages), and
# with --tests also those of the test suite (its virtual desktop and accessibility bus,
# the fuzzer's clang, the sanitizer runtimes, the test and benchmark libraries, and the
# screen reader with its speech server and synthesizer).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libxcb1-dev fonts-ipafont-gothic
  qt6-l10n-tools qt6-tools-dev libsqlite3-dev
)
if [ "${1:-}" = --tests ]; then
  packages+=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb openbox xdotool x11-utils x11-xserver-utils
    dbus at-spi2-core python3-pyatspi python3-dbusmock
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4 procps
    desktop-file-utils appstream man-db groff-base bash-completion
    clang libclang-rt-14-dev
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  # Another apt run (an update in the background, a second checkout's set-up) holds the
  # package lock for a while; wait for it rather than fail.
  apt=(apt-get -o DPkg::Lock::Timeout=600)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
