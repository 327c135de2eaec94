#!/bin/sh
# Unregisters the installed Lumora helper, as root: stops and disables its units and removes
# its socket folder. The installed files stay; they belong to the installation.
# Usage: unregister-helper   (installed as <prefix>/libexec/com.zelto.Lumora/unregister-helper)
set -eu

label=com.zelto.Lumora.Helper
[ "$(id -u)" -eq 0 ] || { echo "unregister-helper: it must run as root" >&2; exit 1; }
if command -v systemctl >/dev/null && [ -d /run/systemd/system ]; then
    systemctl disable --now "$label.socket" 2>/dev/null || true
    systemctl stop "$label.service" 2>/dev/null || true
fi
rm -rf "/run/$label"
