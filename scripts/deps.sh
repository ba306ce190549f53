#!/bin/sh
# Installs the Debian packages the project needs; skips what is present.
set -eu

PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev qt6-charts-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libsqlite3-dev libcurl4-openssl-dev tzdata fp-utils-3.2.2 ofx poppler-utils xvfb openbox xdotool x11-utils xdg-utils $*"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "Missing packages:$missing; run this script as root to install them." >&2
    exit 1
fi
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq $missing >/dev/null
