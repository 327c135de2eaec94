-- Passwords and authentication, VPNs and network privacy.

-- 1Password 8 keeps its vaults' local copy in a group container of its maker's team.
INSERT INTO apps (name, bundle_id) VALUES ('1Password', 'com.1password.1password');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Group Containers/2BUA8C4S2C.com.1password');
INSERT INTO apps (name, bundle_id) VALUES ('1Password 7', 'com.agilebits.onepassword7');
INSERT INTO apps (name, bundle_id) VALUES ('Bitwarden', 'com.bitwarden.desktop');
INSERT INTO electron VALUES ('~/Library/Application Support/Bitwarden');
INSERT INTO apps (name, bundle_id) VALUES ('KeePassXC', 'org.keepassxc.keepassxc');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/keepassxc');
INSERT INTO apps (name, bundle_id) VALUES ('LastPass', 'com.lastpass.LastPass');
INSERT INTO apps (name, bundle_id) VALUES ('Enpass', 'in.sinew.Enpass-Desktop');
INSERT INTO apps (name, bundle_id) VALUES ('Authy Desktop', 'com.authy.authy-mac');
INSERT INTO apps (name, bundle_id) VALUES ('GPG Keychain', 'org.gpgtools.gpgkeychain');

-- VPNs. Their profiles and configurations are the user's settings.
INSERT INTO apps (name, bundle_id) VALUES ('Tunnelblick', 'net.tunnelblick.tunnelblick');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Tunnelblick');
INSERT INTO apps (name, bundle_id) VALUES ('Viscosity', 'com.viscosityvpn.Viscosity');
INSERT INTO apps (name, bundle_id) VALUES ('WireGuard', 'com.wireguard.macos');
INSERT INTO apps (name, bundle_id) VALUES ('Tailscale', 'io.tailscale.ipn.macos');
INSERT INTO apps (name, bundle_id) VALUES ('Tailscale (standalone)', 'io.tailscale.ipn.macsys');
INSERT INTO apps (name, bundle_id) VALUES ('Proton VPN', 'ch.protonvpn.mac');
INSERT INTO apps (name, bundle_id) VALUES ('Mullvad VPN', 'net.mullvad.vpn');
INSERT INTO apps (name, bundle_id) VALUES ('ExpressVPN', 'com.expressvpn.ExpressVPN');
INSERT INTO apps (name, bundle_id) VALUES ('OpenVPN Connect', 'org.openvpn.client.app');

-- Network and device privacy, and protection against malware.
INSERT INTO apps (name, bundle_id) VALUES ('Microsoft Defender', 'com.microsoft.wdav');
INSERT INTO apps (name, bundle_id) VALUES ('Little Snitch', 'at.obdev.littlesnitch');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Little Snitch');
INSERT INTO apps (name, bundle_id) VALUES ('Micro Snitch', 'at.obdev.MicroSnitch');
INSERT INTO apps (name, bundle_id) VALUES ('LuLu', 'com.objective-see.lulu.app');
