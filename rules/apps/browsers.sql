-- Web browsers.
--
-- Chromium browsers keep their profiles in a user data folder and their disk cache in a folder of
-- the same name in ~/Library/Caches; the chromium view adds the caches each profile keeps.

-- Google Chrome, one user data folder per channel. Google's updater, shared with Google's other
-- applications, is in shared.sql.
INSERT INTO apps (name, bundle_id) VALUES ('Google Chrome', 'com.google.Chrome');
INSERT INTO chromium VALUES ('~/Library/Application Support/Google/Chrome',
                             '~/Library/Caches/Google/Chrome');
INSERT INTO apps (name, bundle_id) VALUES ('Google Chrome Beta', 'com.google.Chrome.beta');
INSERT INTO chromium VALUES ('~/Library/Application Support/Google/Chrome Beta',
                             '~/Library/Caches/Google/Chrome Beta');
INSERT INTO apps (name, bundle_id) VALUES ('Google Chrome Dev', 'com.google.Chrome.dev');
INSERT INTO chromium VALUES ('~/Library/Application Support/Google/Chrome Dev',
                             '~/Library/Caches/Google/Chrome Dev');
INSERT INTO apps (name, bundle_id) VALUES ('Google Chrome Canary', 'com.google.Chrome.canary');
INSERT INTO chromium VALUES ('~/Library/Application Support/Google/Chrome Canary',
                             '~/Library/Caches/Google/Chrome Canary');

INSERT INTO apps (name, bundle_id) VALUES ('Chromium', 'org.chromium.Chromium');
INSERT INTO chromium VALUES ('~/Library/Application Support/Chromium', '~/Library/Caches/Chromium');

-- Brave, one folder per channel inside its maker's folder.
INSERT INTO apps (name, bundle_id) VALUES ('Brave Browser', 'com.brave.Browser');
INSERT INTO chromium VALUES ('~/Library/Application Support/BraveSoftware/Brave-Browser',
                             '~/Library/Caches/BraveSoftware/Brave-Browser');
INSERT INTO apps (name, bundle_id) VALUES ('Brave Browser Beta', 'com.brave.Browser.beta');
INSERT INTO chromium VALUES ('~/Library/Application Support/BraveSoftware/Brave-Browser-Beta',
                             '~/Library/Caches/BraveSoftware/Brave-Browser-Beta');
INSERT INTO apps (name, bundle_id) VALUES ('Brave Browser Nightly', 'com.brave.Browser.nightly');
INSERT INTO chromium VALUES ('~/Library/Application Support/BraveSoftware/Brave-Browser-Nightly',
                             '~/Library/Caches/BraveSoftware/Brave-Browser-Nightly');

-- Microsoft Edge, one folder per channel.
INSERT INTO apps (name, bundle_id) VALUES ('Microsoft Edge', 'com.microsoft.edgemac');
INSERT INTO chromium VALUES ('~/Library/Application Support/Microsoft Edge',
                             '~/Library/Caches/Microsoft Edge');
INSERT INTO apps (name, bundle_id) VALUES ('Microsoft Edge Beta', 'com.microsoft.edgemac.Beta');
INSERT INTO chromium VALUES ('~/Library/Application Support/Microsoft Edge Beta',
                             '~/Library/Caches/Microsoft Edge Beta');
INSERT INTO apps (name, bundle_id) VALUES ('Microsoft Edge Dev', 'com.microsoft.edgemac.Dev');
INSERT INTO chromium VALUES ('~/Library/Application Support/Microsoft Edge Dev',
                             '~/Library/Caches/Microsoft Edge Dev');
INSERT INTO apps (name, bundle_id) VALUES ('Microsoft Edge Canary', 'com.microsoft.edgemac.Canary');
INSERT INTO chromium VALUES ('~/Library/Application Support/Microsoft Edge Canary',
                             '~/Library/Caches/Microsoft Edge Canary');

INSERT INTO apps (name, bundle_id) VALUES ('Vivaldi', 'com.vivaldi.Vivaldi');
INSERT INTO chromium VALUES ('~/Library/Application Support/Vivaldi', '~/Library/Caches/Vivaldi');

-- Opera names its folders after its bundle identifiers.
INSERT INTO apps (name, bundle_id) VALUES ('Opera', 'com.operasoftware.Opera');
INSERT INTO chromium VALUES ('~/Library/Application Support/com.operasoftware.Opera',
                             '~/Library/Caches/com.operasoftware.Opera');
INSERT INTO apps (name, bundle_id) VALUES ('Opera GX', 'com.operasoftware.OperaGX');
INSERT INTO chromium VALUES ('~/Library/Application Support/com.operasoftware.OperaGX',
                             '~/Library/Caches/com.operasoftware.OperaGX');

-- Arc keeps its Chromium user data inside its own folder, beside its spaces and sidebar.
INSERT INTO apps (name, bundle_id) VALUES ('Arc', 'company.thebrowser.Browser');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Arc');
INSERT INTO chromium VALUES ('~/Library/Application Support/Arc/User Data', '~/Library/Caches/Arc');

INSERT INTO apps (name, bundle_id) VALUES ('Yandex', 'ru.yandex.desktop.yandex-browser');
INSERT INTO chromium VALUES ('~/Library/Application Support/Yandex/YandexBrowser',
                             '~/Library/Caches/Yandex/YandexBrowser');

-- Firefox, its Developer Edition and Nightly keep their profiles in one folder, each channel in
-- profiles of its own; Mozilla's folder, which Thunderbird shares too, is in shared.sql.
INSERT INTO apps (name, bundle_id) VALUES
    ('Firefox', 'org.mozilla.firefox'),
    ('Firefox Developer Edition', 'org.mozilla.firefoxdeveloperedition'),
    ('Firefox Nightly', 'org.mozilla.nightly');
WITH app (bundle_id) AS (VALUES ('org.mozilla.firefox'), ('org.mozilla.firefoxdeveloperedition'),
                                  ('org.mozilla.nightly')),
     item (role, pattern) AS (VALUES ('data', '~/Library/Application Support/Firefox'),
                                     ('cache', '~/Library/Caches/Firefox'))
INSERT INTO app_file (bundle_id, role, pattern) SELECT bundle_id, role, pattern FROM app, item;

INSERT INTO apps (name, bundle_id) VALUES ('LibreWolf', 'io.gitlab.librewolf-community');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/librewolf'),
    ('cache', '~/Library/Caches/librewolf');

INSERT INTO apps (name, bundle_id) VALUES ('Zen', 'app.zen-browser.zen');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/zen'),
    ('cache', '~/Library/Caches/zen');

INSERT INTO apps (name, bundle_id) VALUES ('Tor Browser', 'org.torproject.torbrowser');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/TorBrowser-Data');

-- Browsers sandboxed by the App Store rules or built on WebKit: their data is in their
-- container and the other standard places.
INSERT INTO apps (name, bundle_id) VALUES ('DuckDuckGo', 'com.duckduckgo.macos.browser');
INSERT INTO apps (name, bundle_id) VALUES ('Orion', 'com.kagi.kagimacOS');
