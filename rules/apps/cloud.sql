-- Cloud storage, syncing, backup and file transfer.
--
-- The synced files themselves are the user's (in ~/Library/CloudStorage, or a folder of the
-- home), never named here. What is named is each application's own state: its database of what
-- is synced, its caches and its helpers.

INSERT INTO apps (name, bundle_id) VALUES ('Dropbox', 'com.getdropbox.dropbox');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/.dropbox'),
    ('data', '~/Library/Application Support/Dropbox'),
    ('app', '~/Library/LaunchAgents/com.dropbox.DropboxMacUpdate.agent.plist'),
    ('app', '/Library/DropboxHelperTools');

-- Google Drive keeps the content it streams in its data folder. Google's updater is in
-- shared.sql.
INSERT INTO apps (name, bundle_id) VALUES ('Google Drive', 'com.google.drivefs');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Google/DriveFS');
INSERT INTO apps (name, bundle_id) VALUES ('Backup and Sync from Google', 'com.google.GoogleDrive');

-- OneDrive: the standalone application and the App Store's.
INSERT INTO apps (name, bundle_id) VALUES
    ('OneDrive', 'com.microsoft.OneDrive'),
    ('OneDrive (App Store)', 'com.microsoft.OneDrive-mac');
WITH app (bundle_id) AS (VALUES ('com.microsoft.OneDrive'), ('com.microsoft.OneDrive-mac')),
     item (role, pattern) AS (
         VALUES ('data', '~/Library/Application Support/OneDrive'),
                ('data', '~/Library/Group Containers/UBF8T346G9.OneDriveStandaloneSuite'),
                ('app', '~/Library/Logs/OneDrive'))
INSERT INTO app_file (bundle_id, role, pattern) SELECT bundle_id, role, pattern FROM app, item;
INSERT INTO app_file (bundle_id, role, pattern) VALUES
    ('com.microsoft.OneDrive', 'app',
     '/Library/LaunchDaemons/com.microsoft.OneDriveStandaloneUpdaterDaemon.plist'),
    ('com.microsoft.OneDrive', 'app',
     '/Library/LaunchDaemons/com.microsoft.OneDriveUpdaterDaemon.plist'),
    ('com.microsoft.OneDrive', 'app',
     '/Library/LaunchAgents/com.microsoft.OneDriveStandaloneUpdater.plist');

INSERT INTO apps (name, bundle_id) VALUES ('Box', 'com.box.desktop');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Box');
INSERT INTO apps (name, bundle_id) VALUES ('MEGAsync', 'mega.mac');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/Mega Limited/MEGAsync');
INSERT INTO apps (name, bundle_id) VALUES ('Nextcloud', 'com.nextcloud.desktopclient');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Preferences/Nextcloud');
INSERT INTO apps (name, bundle_id) VALUES ('ownCloud', 'com.owncloud.desktopclient');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Preferences/ownCloud');
INSERT INTO apps (name, bundle_id) VALUES ('Resilio Sync', 'com.resilio.Sync');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Resilio Sync');
INSERT INTO apps (name, bundle_id) VALUES ('Syncthing', 'com.github.xor-gate.syncthing-macosx');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Syncthing');

-- Backup. Backblaze keeps its record of what was backed up in a folder at the top of the
-- Library.
INSERT INTO apps (name, bundle_id) VALUES ('Backblaze', 'com.backblaze.bzbmenu');
INSERT INTO file (role, pattern) VALUES
    ('data', '/Library/Backblaze.bzpkg'),
    ('app', '/Library/LaunchDaemons/com.backblaze.bzserv.plist'),
    ('app', '/Library/LaunchAgents/com.backblaze.bzbmenu.plist');
INSERT INTO apps (name, bundle_id) VALUES ('Arq', 'com.haystacksoftware.Arq');
INSERT INTO apps (name, bundle_id) VALUES ('Carbon Copy Cloner', 'com.bombich.ccc');
INSERT INTO file (role, pattern) VALUES
    ('data', '/Library/Application Support/com.bombich.ccc'),
    ('app', '/Library/LaunchDaemons/com.bombich.ccchelper.plist'),
    ('app', '/Library/PrivilegedHelperTools/com.bombich.ccchelper');
INSERT INTO apps (name, bundle_id) VALUES ('SuperDuper!', 'com.blacey.SuperDuper');

-- File transfer.
INSERT INTO apps (name, bundle_id) VALUES ('Transmit', 'com.panic.Transmit');
INSERT INTO apps (name, bundle_id) VALUES ('Cyberduck', 'ch.sudo.cyberduck');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Cyberduck');
INSERT INTO apps (name, bundle_id) VALUES ('Mountain Duck', 'io.mountainduck');
INSERT INTO apps (name, bundle_id) VALUES ('FileZilla', 'org.filezilla-project.filezilla');
INSERT INTO file (role, pattern) VALUES ('data', '~/.config/filezilla');
INSERT INTO apps (name, bundle_id) VALUES ('ForkLift', 'com.binarynights.ForkLift');
INSERT INTO apps (name, bundle_id) VALUES ('ForkLift 3', 'com.binarynights.ForkLift-3');

-- Downloading and sharing.
INSERT INTO apps (name, bundle_id) VALUES ('Transmission', 'org.m0k.transmission');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Transmission');
INSERT INTO apps (name, bundle_id) VALUES ('qBittorrent', 'org.qbittorrent.qBittorrent');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/qBittorrent'),
    ('data', '~/Library/Preferences/qBittorrent');
INSERT INTO apps (name, bundle_id) VALUES ('LocalSend', 'org.localsend.localsendApp');
