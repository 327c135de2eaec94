#!/usr/bin/env bash
# Removes what scripts/install-helper.sh installed (development registration): stops and
# disables the helper's units, then removes them, the program, its polkit actions, the socket
# folder and its boot-time entry.
# Usage: scripts/uninstall-helper.sh
set -euo pipefail

label=com.zelto.Lumora.Helper
installed=/usr/local/libexec/$label
units=/etc/systemd/system
socket_folder=/run/$label
tmpfiles=/etc/tmpfiles.d/$label.conf
policy=/usr/share/polkit-1/actions/$label.policy

[ "$(id -u)" -eq 0 ] || { echo "uninstall-helper.sh must run as root" >&2; exit 1; }

systemd=false
if command -v systemctl >/dev/null && [ -d /run/systemd/system ]; then systemd=true; fi
if $systemd; then
    systemctl disable --now "$label.socket" 2>/dev/null || true
    systemctl stop "$label.service" 2>/dev/null || true
fi
rm -f "$units/$label.socket" "$units/$label.service" "$installed" "$tmpfiles" "$policy"
rm -rf "$socket_folder"
if $systemd; then systemctl daemon-reload; fi
