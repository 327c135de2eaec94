#!/usr/bin/env bash
# Installs the Debian packages Lumora builds with, and only those that are missing.
# Runs as root, or through sudo when it is not.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libicu-dev libssl-dev libsqlcipher-dev
    libcurl4-openssl-dev nlohmann-json3-dev libsystemd-dev libmimalloc-dev
    clang libclang-rt-14-dev
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev qt6-multimedia-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    qt6-qpa-plugins libgl-dev libvulkan-dev
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts
    qml6-module-qtquick-templates qml6-module-qtquick-controls qml6-module-qtquick-dialogs
    fonts-inter fonts-jetbrains-mono fonts-comfortaa fonts-noto-cjk python3-fonttools
    dbus-daemon dbus-bin python3-dbusmock
    btrfs-progs e2fsprogs
    desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
