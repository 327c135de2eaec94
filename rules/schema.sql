-- The rules database the application ships, as plain SQL text.
--
-- The build runs the scripts of this folder in the order rules/CMakeLists.txt lists them, on one
-- new SQLite database, and writes the result as database.sqlite (the plain source format) and,
-- protected, as rules.dat. This script makes the tables of the source format and the authoring
-- tables the scripts after it fill; assemble.sql, run last, turns the authoring tables into
-- rules and links. Authoring tables are temporary: they vanish when the build closes the
-- database, so the shipped file holds the source format only.
--
-- Raise the version with every change of content; a downloaded database replaces the shipped
-- one only when its version is higher.

CREATE TABLE info (key TEXT PRIMARY KEY, value TEXT NOT NULL);
INSERT INTO info VALUES ('version', '2026.12.1'), ('level', '2');

-- Rules written by hand (what to keep, what is junk) and the rules assemble.sql makes for the
-- applications' files and suites. The constraints turn a mistyped action or scope, or a rule
-- written twice, into a build error.
CREATE TABLE rules (
    id INTEGER PRIMARY KEY,
    action TEXT NOT NULL CHECK (action IN ('keep', 'system', 'contents', 'expand', 'quit', 'junk',
                                           'app', 'cache', 'data', 'suite')),
    pattern TEXT NOT NULL CHECK (pattern <> ''),
    is_regex INTEGER NOT NULL DEFAULT 0 CHECK (is_regex IN (0, 1)),
    scope TEXT CHECK (scope IN ('any', 'launch_jobs', 'preferences', 'user_library',
                                'system_library', 'large_files')),
    UNIQUE (action, pattern, is_regex, scope)
);

-- One row per application and bundle identifier; an application known under several
-- identifiers has several rows. An identifier may appear once, whatever its letter case.
CREATE TABLE apps (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL CHECK (name <> ''),
    bundle_id TEXT NOT NULL UNIQUE COLLATE NOCASE
);

-- Named locations. A location whose title names installer packages makes the patterns linked to
-- it identifiers of installer receipts rather than paths.
CREATE TABLE locations (id INTEGER PRIMARY KEY, path TEXT NOT NULL, title TEXT UNIQUE);
INSERT INTO locations VALUES (1, '', 'Installer package receipts');

CREATE TABLE suites (rule_id INTEGER PRIMARY KEY, parent_folder_is_suite INTEGER NOT NULL);
CREATE TABLE suite_main_apps (rule_id INTEGER NOT NULL, app_id INTEGER NOT NULL);
CREATE TABLE app_rules (app_id INTEGER NOT NULL, rule_id INTEGER NOT NULL);
CREATE TABLE rule_locations (rule_id INTEGER NOT NULL, location_id INTEGER NOT NULL);

-- Authoring: the items an application writes, one row each.
--   role     app: a file of its own; cache: rebuilt when removed (offered by the application
--            caches scanner while the application is installed); data: the user's work or
--            settings, which removal loses.
--   pattern  a path beginning with "~/" (the home folder) or "/" (the system root), without a
--            trailing "/"; with is_regex 1, a regular expression (ICU, case-insensitive) over
--            such a path, matched from its start, whose part after the last literal folder
--            spans at most three folders; with a location, an installer package identifier.
CREATE TEMP TABLE app_file (
    bundle_id TEXT NOT NULL,
    role TEXT NOT NULL CHECK (role IN ('app', 'cache', 'data')),
    pattern TEXT NOT NULL,
    is_regex INTEGER NOT NULL DEFAULT 0 CHECK (is_regex IN (0, 1)),
    location TEXT NOT NULL DEFAULT '',
    CHECK (location <> '' OR substr(pattern, 1, 2) = '~/' OR substr(pattern, 1, 1) = '/'),
    CHECK (substr(pattern, -1) <> '/' AND instr(pattern, '//') = 0),
    -- Logs are the logs scanners' to offer, in their own category: an application's logs in the
    -- Library's logs folders are its files, not caches the application caches scanner would take.
    CONSTRAINT "logs in the Library are no caches"
        CHECK (role <> 'cache' OR (pattern NOT GLOB '~/Library/Logs/*'
                                   AND pattern NOT GLOB '/Library/Logs/*'))
);
CREATE TEMP TRIGGER app_file_names_a_known_app BEFORE INSERT ON app_file
WHEN NOT EXISTS (SELECT 1 FROM apps WHERE bundle_id = NEW.bundle_id)
BEGIN
    SELECT RAISE(ABORT, 'app_file names a bundle identifier that apps does not hold');
END;
CREATE TEMP TRIGGER app_file_names_a_known_location BEFORE INSERT ON app_file
WHEN NEW.location <> '' AND NOT EXISTS (SELECT 1 FROM locations WHERE title = NEW.location)
BEGIN
    SELECT RAISE(ABORT, 'app_file names a location that locations does not hold');
END;

-- The items of the application inserted last into apps, so that each application's block
-- lists its items without repeating its identifier.
CREATE TEMP VIEW file AS SELECT role, pattern, is_regex, location FROM app_file;
CREATE TEMP TRIGGER file_of_the_last_app INSTEAD OF INSERT ON file
BEGIN
    INSERT INTO app_file (bundle_id, role, pattern, is_regex, location)
    VALUES ((SELECT bundle_id FROM apps ORDER BY id DESC LIMIT 1), NEW.role, NEW.pattern,
            coalesce(NEW.is_regex, 0), coalesce(NEW.location, ''));
END;

-- An Electron application's data folder (its Chromium user data) with the caches Chromium keeps
-- inside it, for the application inserted last.
CREATE TEMP VIEW electron AS SELECT pattern AS folder FROM app_file;
CREATE TEMP TRIGGER electron_folders INSTEAD OF INSERT ON electron
BEGIN
    INSERT INTO file (role, pattern) VALUES
        ('data', NEW.folder),
        ('cache', NEW.folder || '/Cache'),
        ('cache', NEW.folder || '/Code Cache'),
        ('cache', NEW.folder || '/GPUCache'),
        ('cache', NEW.folder || '/DawnCache'),
        ('cache', NEW.folder || '/Service Worker/CacheStorage'),
        ('cache', NEW.folder || '/Service Worker/ScriptCache');
END;

-- A Chromium browser's user data folder, whose profiles ("Default", "Profile 1", ...) each keep
-- their own caches, and the folder in ~/Library/Caches where it keeps its disk cache.
CREATE TEMP VIEW chromium AS SELECT pattern AS folder, pattern AS caches FROM app_file;
CREATE TEMP TRIGGER chromium_folders INSTEAD OF INSERT ON chromium
BEGIN
    INSERT INTO file (role, pattern, is_regex) VALUES
        ('data', NEW.folder, 0),
        ('cache', NEW.caches, 0),
        ('cache', NEW.folder || '/GrShaderCache', 0),
        ('cache', NEW.folder || '/ShaderCache', 0),
        ('cache', NEW.folder || '/GraphiteDawnCache', 0),
        ('cache', replace(NEW.folder, '.', '\.') || '/[^/]+/GPUCache$', 1),
        ('cache', replace(NEW.folder, '.', '\.') || '/[^/]+/Service Worker/CacheStorage$', 1),
        ('cache', replace(NEW.folder, '.', '\.') || '/[^/]+/Service Worker/ScriptCache$', 1);
END;

-- The places every macOS application keeps under its own bundle identifier. assemble.sql gives
-- each application all of them; only those that exist are ever reported.
CREATE TEMP TABLE standard_place (folder TEXT NOT NULL, suffix TEXT NOT NULL, role TEXT NOT NULL);
INSERT INTO standard_place VALUES
    ('~/Library/Preferences/', '.plist', 'app'),
    ('~/Library/Saved Application State/', '.savedState', 'app'),
    ('~/Library/Caches/', '', 'cache'),
    ('~/Library/Caches/', '.ShipIt', 'cache'),
    ('~/Library/HTTPStorages/', '', 'app'),
    ('~/Library/HTTPStorages/', '.binarycookies', 'app'),
    ('~/Library/Cookies/', '.binarycookies', 'app'),
    ('~/Library/WebKit/', '', 'app'),
    ('~/Library/Application Scripts/', '', 'app'),
    ('~/Library/Application Support/', '', 'data'),
    ('~/Library/Containers/', '', 'data');

-- Suites: applications sold or installed together. With parent_folder_is_suite the folder that
-- holds a member (such as /Applications/Adobe Photoshop 2025) belongs to the suite and goes
-- when its last member goes. A main application is one the suite cannot do without.
CREATE TEMP TABLE suite (
    name TEXT PRIMARY KEY,
    parent_folder_is_suite INTEGER NOT NULL DEFAULT 1 CHECK (parent_folder_is_suite IN (0, 1))
);
CREATE TEMP TABLE suite_member (
    suite TEXT NOT NULL,
    bundle_id TEXT NOT NULL,
    is_main INTEGER NOT NULL DEFAULT 0 CHECK (is_main IN (0, 1))
);
CREATE TEMP TRIGGER suite_member_names_known_things BEFORE INSERT ON suite_member
WHEN NOT EXISTS (SELECT 1 FROM apps WHERE bundle_id = NEW.bundle_id)
  OR NOT EXISTS (SELECT 1 FROM suite WHERE name = NEW.suite)
BEGIN
    SELECT RAISE(ABORT, 'suite_member names an unknown suite or bundle identifier');
END;
