#!/usr/bin/env bash
# Development registration of the Lumora helper, as root, from a source tree and its build: the
# program, its systemd socket and service units, its polkit actions and its socket folder under
# /run (root's alone, made again at every boot). The socket unit is enabled and started, so the
# helper starts on the application's first connection. Only a development build
# (LUMORA_DEVELOPMENT) registers this way: an installed application runs the register script
# that `cmake --install` put in place, which copies nothing.
# Usage: scripts/install-helper.sh [HELPER_PROGRAM]   (default build/helper/com.zelto.Lumora.Helper)
#
# The paths are the ones the application and the helper are built with (HelperConstants.h).
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/helper/com.zelto.Lumora.Helper}
label=com.zelto.Lumora.Helper
installed=/usr/local/libexec/$label
units=/etc/systemd/system
socket_folder=/run/$label
tmpfiles=/etc/tmpfiles.d/$label.conf
policy=/usr/share/polkit-1/actions/$label.policy

[ "$(id -u)" -eq 0 ] || { echo "install-helper.sh must run as root" >&2; exit 1; }
if [ ! -f "$program" ] || [ ! -x "$program" ]; then
    echo "no helper program at $program" >&2
    exit 1
fi

# A new file, never the running one rewritten: a running helper sees its executable replaced
# and makes way for the new one.
install -d -o root -g root -m 0755 "$(dirname "$installed")"
install -o root -g root -m 0755 "$program" "$installed.new"
mv -f "$installed.new" "$installed"

install -o root -g root -m 0644 helper/systemd/$label.socket "$units/$label.socket"
install -o root -g root -m 0644 helper/systemd/$label.service "$units/$label.service"
install -d -o root -g root -m 0755 "$(dirname "$tmpfiles")" "$(dirname "$policy")"
install -o root -g root -m 0644 helper/systemd/$label.conf "$tmpfiles"
install -o root -g root -m 0644 helper/polkit/$label.policy "$policy"
install -d -o root -g root -m 0755 "$socket_folder"

if command -v systemctl >/dev/null && [ -d /run/systemd/system ]; then
    systemctl daemon-reload
    systemctl enable --now "$label.socket"
else
    echo "systemd is not running: the units are installed but not started" >&2
fi
