-- Game launchers, stores, streaming and emulators.
--
-- A launcher keeps the games it installed, and their saves, in its data folder: the folder is
-- data, only the caches it rebuilds are cache.

INSERT INTO apps (name, bundle_id) VALUES ('Steam', 'com.valvesoftware.steam');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/Steam'),
    ('cache', '~/Library/Application Support/Steam/appcache'),
    ('cache', '~/Library/Application Support/Steam/config/htmlcache'),
    ('cache', '~/Library/Application Support/Steam/logs');
INSERT INTO apps (name, bundle_id) VALUES ('Epic Games Launcher', 'com.epicgames.EpicGamesLauncher');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Epic');
INSERT INTO apps (name, bundle_id) VALUES ('GOG Galaxy', 'com.gog.galaxy');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/GOG.com'),
    ('data', '/Users/Shared/GOG.com');
INSERT INTO apps (name, bundle_id) VALUES ('Heroic', 'com.heroicgameslauncher.hgl');
INSERT INTO electron VALUES ('~/Library/Application Support/heroic');
-- Minecraft's folder holds the player's worlds.
INSERT INTO apps (name, bundle_id) VALUES ('Minecraft', 'com.mojang.minecraftlauncher');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/minecraft');
INSERT INTO apps (name, bundle_id) VALUES ('Prism Launcher', 'org.prismlauncher.PrismLauncher');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/PrismLauncher');
INSERT INTO apps (name, bundle_id) VALUES ('Roblox', 'com.roblox.RobloxPlayer');
INSERT INTO apps (name, bundle_id) VALUES ('Roblox Studio', 'com.roblox.RobloxStudio');
WITH app (bundle_id) AS (VALUES ('com.roblox.RobloxPlayer'), ('com.roblox.RobloxStudio'))
INSERT INTO app_file (bundle_id, role, pattern)
SELECT bundle_id, 'app', '~/Library/Logs/Roblox' FROM app;

-- Streaming games.
INSERT INTO apps (name, bundle_id) VALUES ('GeForce NOW', 'com.nvidia.gfnpc.mall');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/NVIDIA/GeForceNOW');

-- Emulators. Their folders hold the user's games and saves.
INSERT INTO apps (name, bundle_id) VALUES ('OpenEmu', 'org.openemu.OpenEmu');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/OpenEmu');
INSERT INTO apps (name, bundle_id) VALUES ('Dolphin', 'org.dolphin-emu.dolphin');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Dolphin');
INSERT INTO apps (name, bundle_id) VALUES ('RetroArch', 'com.libretro.RetroArch');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/RetroArch');
