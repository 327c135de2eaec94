-- What must be kept: the user's own files, the data of macOS and its own applications, and the
-- system's folders.
--
-- keep on a path covers the path and everything below it; system covers the one item named (by
-- a path tail or an expression) and says it belongs to macOS. Either stops every scanner: nothing
-- a keep or system rule hits is offered for removal, whatever other rules say. What may never be
-- removed at all is the path-safety policy's to say; these rules keep the scanners from offering
-- what the policy would allow but the user would miss.

-- The user's folders and the data of the applications macOS comes with.
INSERT INTO rules (action, pattern, scope) VALUES
    ('keep', '~/Documents', 'any'),
    ('keep', '~/Desktop', 'any'),
    ('keep', '~/Downloads', 'any'),
    ('keep', '~/Pictures', 'any'),
    ('keep', '~/Movies', 'any'),
    ('keep', '~/Music', 'any'),
    ('keep', '~/Public', 'any'),
    ('keep', '~/Sites', 'any'),
    ('keep', '~/.ssh', 'any'),
    ('keep', '~/.gnupg', 'any'),
    -- iCloud Drive, and the folders where cloud storage applications keep the user's files.
    ('keep', '~/Library/Mobile Documents', 'any'),
    ('keep', '~/Library/CloudStorage', 'any'),
    ('keep', '~/Library/Accounts', 'any'),
    ('keep', '~/Library/Calendars', 'any'),
    ('keep', '~/Library/Fonts', 'any'),
    ('keep', '~/Library/Keychains', 'any'),
    ('keep', '~/Library/Mail', 'any'),
    ('keep', '~/Library/Messages', 'any'),
    ('keep', '~/Library/Photos', 'any'),
    ('keep', '~/Library/Safari', 'any'),
    ('keep', '~/Library/Shortcuts', 'any'),
    ('keep', '~/Library/Application Support/AddressBook', 'any'),
    ('keep', '~/Library/Application Support/CallHistoryDB', 'any'),
    ('keep', '~/Library/Application Support/CallHistoryTransactions', 'any'),
    ('keep', '~/Library/Application Support/CloudDocs', 'any'),
    ('keep', '~/Library/Application Support/Dock', 'any'),
    ('keep', '~/Library/Application Support/FileProvider', 'any'),
    ('keep', '~/Library/Application Support/Knowledge', 'any'),
    -- Backups of iPhones and iPads.
    ('keep', '~/Library/Application Support/MobileSync', 'any'),
    ('keep', '~/Library/Application Support/SyncServices', 'any');

-- The system's folders.
INSERT INTO rules (action, pattern, scope) VALUES
    ('keep', '/System', 'any'),
    ('keep', '/bin', 'any'),
    ('keep', '/sbin', 'any'),
    ('keep', '/usr/bin', 'any'),
    ('keep', '/usr/sbin', 'any'),
    ('keep', '/usr/lib', 'any'),
    ('keep', '/usr/libexec', 'any'),
    ('keep', '/usr/share', 'any'),
    ('keep', '/private/etc', 'any'),
    ('keep', '/private/var/db', 'any'),
    ('keep', '/Library/Apple', 'any'),
    ('keep', '/Library/Application Support/Apple', 'any'),
    ('keep', '/Library/Application Support/com.apple.TCC', 'any'),
    ('keep', '/Library/Keychains', 'any'),
    ('keep', '/Library/Preferences/SystemConfiguration', 'any'),
    ('keep', '/Library/Updates', 'any');

-- Caches of macOS whose names do not begin with com.apple., in the user's and the system's
-- Caches folders: CloudKit's sync state, the maps' tiles, Family Sharing, the metadata of
-- Safari's history, colour profiles and the lock screen's pictures.
INSERT INTO rules (action, pattern, scope) VALUES
    ('system', 'Caches/CloudKit', 'any'),
    ('system', 'Caches/GeoServices', 'any'),
    ('system', 'Caches/FamilyCircle', 'any'),
    ('system', 'Caches/Metadata', 'any'),
    ('system', 'Caches/ColorSync', 'any'),
    ('system', 'Caches/Desktop Pictures', 'any');

-- Apple's group containers, whose names carry a team identifier or "group." before the
-- com.apple. identifier (the notes, the podcasts and others), and the printing system's
-- settings, named after CUPS rather than Apple.
INSERT INTO rules (action, pattern, is_regex, scope) VALUES
    ('system', 'group\.com\.apple\.', 1, 'any'),
    ('system', 'groups\.com\.apple\.', 1, 'any'),
    ('system', '^org\.cups\.', 1, 'any');

-- macOS's own launch jobs in the Library's launch folders are never broken items to remove.
INSERT INTO rules (action, pattern, is_regex, scope) VALUES
    ('system', '^com\.apple\.', 1, 'launch_jobs');
