-- What is junk, and how the folders where caches and logs live are to be looked at.
--
-- The caches scanners judge every child of ~/Library/Caches and /Library/Caches (rules of scopes
-- user_library and system_library), the logs scanners every child of ~/Library/Logs (scope
-- user_library) and /Library/Logs (system_library); rules of scope any apply everywhere. A child
-- whose name is an Apple bundle identifier is passed over in the caches folders unless a junk
-- rule names it. contents and expand show a folder's items one by one instead of the folder;
-- they are for folders that hold one thing per application or per event.

-- Caches of macOS that it rebuilds as it needs them and that are safe to remove at any time:
-- Safari's page cache, Help Viewer's pages, the byte code of the system's Python, the App
-- Store's pages and the search suggestions' cache.
INSERT INTO rules (action, pattern, scope) VALUES
    ('junk', '~/Library/Caches/com.apple.Safari', 'user_library'),
    ('junk', '~/Library/Caches/com.apple.helpd', 'user_library'),
    ('junk', '~/Library/Caches/com.apple.python', 'user_library'),
    ('junk', '~/Library/Caches/com.apple.appstore', 'user_library'),
    ('junk', '~/Library/Caches/com.apple.parsecd', 'user_library');

-- Makers' folders in the caches and logs folders that hold one folder per product or per
-- version: each product's cache is shown as its own item under the maker's name.
INSERT INTO rules (action, pattern, scope) VALUES
    ('expand', '~/Library/Caches/Adobe', 'user_library'),
    ('expand', '~/Library/Caches/BraveSoftware', 'user_library'),
    ('expand', '~/Library/Caches/Google', 'user_library'),
    ('expand', '~/Library/Caches/JetBrains', 'user_library'),
    ('expand', '~/Library/Logs/Google', 'user_library'),
    ('expand', '~/Library/Logs/JetBrains', 'user_library');

-- Crash and hang reports: each report is an item of its own, the folder stays. The same rules
-- keep the folders themselves out of the leftovers of removed applications.
INSERT INTO rules (action, pattern, scope) VALUES
    ('contents', 'Logs/DiagnosticReports', 'any'),
    ('contents', 'Logs/CrashReporter', 'any');

-- Large files: folders with these extensions are documents or libraries of a single
-- application, measured and offered as one item rather than as the files inside them. The
-- walker knows the common ones (applications, photo and music libraries, projects of Apple's
-- applications); these are the others: DEVONthink databases, Scrivener projects, Lightroom
-- Classic's catalogue data, Core ML packages, Contacts archives, text bundles and Final Cut Pro
-- XML bundles.
INSERT INTO rules (action, pattern, is_regex, scope) VALUES
    ('keep', '\.dtbase2$', 1, 'large_files'),
    ('keep', '\.scriv$', 1, 'large_files'),
    ('keep', '\.lrcat-data$', 1, 'large_files'),
    ('keep', '\.mlpackage$', 1, 'large_files'),
    ('keep', '\.abbu$', 1, 'large_files'),
    ('keep', '\.textbundle$', 1, 'large_files'),
    ('keep', '\.fcpxmld$', 1, 'large_files');
