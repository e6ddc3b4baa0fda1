#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those that are missing. Runs as root (or through sudo when present).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-ibase qt6-translations-l10n
  firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2 firebird3.0-server
  libzip-dev zlib1g-dev unzip poppler-utils
  libgtest-dev libbenchmark-dev
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Instalando: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# The Firebird server's own service may fail to start where there is no
# init system; the program and the tests start what they need themselves.
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" || {
  dpkg-query -W -f='${Status}' libqt6sql6-ibase firebird3.0-utils 2>/dev/null | grep -q "install ok installed" || exit 1
  $sudo dpkg --configure -a || true
}
