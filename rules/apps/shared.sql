-- Items several applications share: each is linked to all of them, so it is offered with the
-- last of them to go and never while another is installed. Runs after the other application
-- scripts, which make the applications named here.

-- Google's software updaters: the Keystone updater and its successor, installed for the user
-- and for the whole Mac by whichever of Google's applications came first.
WITH app (bundle_id) AS (
         VALUES ('com.google.Chrome'), ('com.google.Chrome.beta'), ('com.google.Chrome.dev'),
                ('com.google.Chrome.canary'), ('com.google.drivefs'), ('com.google.GoogleDrive'),
                ('com.Google.GoogleEarthPro')),
     item (role, pattern) AS (
         VALUES ('app', '~/Library/Google/GoogleSoftwareUpdate'),
                ('app', '~/Library/LaunchAgents/com.google.keystone.agent.plist'),
                ('app', '~/Library/LaunchAgents/com.google.keystone.xpcservice.plist'),
                ('app', '~/Library/Application Support/Google/GoogleUpdater'),
                ('app', '~/Library/LaunchAgents/com.google.GoogleUpdater.wake.plist'),
                ('app', '/Library/Google/GoogleSoftwareUpdate'),
                ('app', '/Library/LaunchAgents/com.google.keystone.agent.plist'),
                ('app', '/Library/LaunchAgents/com.google.keystone.xpcservice.plist'),
                ('app', '/Library/LaunchDaemons/com.google.keystone.daemon.plist'),
                ('app', '/Library/Application Support/Google/GoogleUpdater'),
                ('app', '/Library/LaunchDaemons/com.google.GoogleUpdater.wake.system.plist'))
INSERT INTO app_file (bundle_id, role, pattern) SELECT bundle_id, role, pattern FROM app, item;

-- Mozilla's folder: native messaging hosts, extensions installed for all profiles, crash
-- reports, shared by Firefox's channels and Thunderbird.
WITH app (bundle_id) AS (
         VALUES ('org.mozilla.firefox'), ('org.mozilla.firefoxdeveloperedition'),
                ('org.mozilla.nightly'), ('org.mozilla.thunderbird'))
INSERT INTO app_file (bundle_id, role, pattern)
SELECT bundle_id, 'data', '~/Library/Application Support/Mozilla' FROM app;

-- Microsoft Office: the group containers of Microsoft's team hold what the applications share
-- (settings, sign-in, recent documents, add-ins), and Office's licensing helper serves all.
WITH app (bundle_id) AS (
         VALUES ('com.microsoft.Word'), ('com.microsoft.Excel'), ('com.microsoft.Powerpoint'),
                ('com.microsoft.Outlook'), ('com.microsoft.onenote.mac')),
     item (role, pattern) AS (
         VALUES ('data', '~/Library/Group Containers/UBF8T346G9.Office'),
                ('data', '~/Library/Group Containers/UBF8T346G9.ms'),
                ('data', '~/Library/Group Containers/UBF8T346G9.OfficeOsfWebHost'),
                ('app', '/Library/LaunchDaemons/com.microsoft.office.licensingV2.helper.plist'),
                ('app', '/Library/PrivilegedHelperTools/com.microsoft.office.licensingV2.helper'))
INSERT INTO app_file (bundle_id, role, pattern) SELECT bundle_id, role, pattern FROM app, item;

-- Microsoft AutoUpdate, which keeps Microsoft's applications current, goes with the last of
-- them.
INSERT INTO apps (name, bundle_id) VALUES ('Microsoft AutoUpdate', 'com.microsoft.autoupdate2');
WITH app (bundle_id) AS (
         VALUES ('com.microsoft.autoupdate2'), ('com.microsoft.Word'), ('com.microsoft.Excel'),
                ('com.microsoft.Powerpoint'), ('com.microsoft.Outlook'),
                ('com.microsoft.onenote.mac'), ('com.microsoft.OneDrive'), ('com.microsoft.teams'),
                ('com.microsoft.teams2'), ('com.microsoft.edgemac'), ('com.microsoft.rdc.macos')),
     item (role, pattern) AS (
         VALUES ('app', '/Library/Application Support/Microsoft/MAU2.0'),
                ('app', '/Library/LaunchAgents/com.microsoft.update.agent.plist'),
                ('app', '/Library/LaunchDaemons/com.microsoft.autoupdate.helper.plist'),
                ('app', '/Library/PrivilegedHelperTools/com.microsoft.autoupdate.helper'))
INSERT INTO app_file (bundle_id, role, pattern) SELECT bundle_id, role, pattern FROM app, item;

-- Adobe: Creative Cloud's services, installed with the first of Adobe's applications. Adobe's
-- folders in the Library hold a folder per product and are left to the products' own items.
WITH app (bundle_id) AS (
         VALUES ('com.adobe.acc.AdobeCreativeCloud'), ('com.adobe.Photoshop'),
                ('com.adobe.illustrator'), ('com.adobe.InDesign'), ('com.adobe.AfterEffects'),
                ('com.adobe.LightroomClassicCC7'), ('com.adobe.xd')),
     item (role, pattern) AS (
         VALUES ('app', '/Library/LaunchAgents/com.adobe.AdobeCreativeCloud.plist'),
                ('app', '/Library/LaunchAgents/com.adobe.ccxprocess.plist'),
                ('app', '/Library/LaunchAgents/com.adobe.GC.Invoker-1.0.plist'),
                ('app', '/Library/LaunchDaemons/com.adobe.acc.installer.v2.plist'),
                ('app', '/Library/PrivilegedHelperTools/com.adobe.acc.installer.v2'),
                ('app', '/Library/LaunchDaemons/com.adobe.agsservice.plist'))
INSERT INTO app_file (bundle_id, role, pattern) SELECT bundle_id, role, pattern FROM app, item;
-- Acrobat's and Reader's updater.
WITH app (bundle_id) AS (
         VALUES ('com.adobe.Acrobat.Pro'), ('com.adobe.distiller'), ('com.adobe.Reader')),
     item (role, pattern) AS (
         VALUES ('data', '~/Library/Application Support/Adobe/Acrobat'),
                ('app', '/Library/LaunchDaemons/com.adobe.ARMDC.Communicator.plist'),
                ('app', '/Library/LaunchDaemons/com.adobe.ARMDC.SMJobBlessHelper.plist'),
                ('app', '/Library/PrivilegedHelperTools/com.adobe.ARMDC.Communicator'),
                ('app', '/Library/PrivilegedHelperTools/com.adobe.ARMDC.SMJobBlessHelper'))
INSERT INTO app_file (bundle_id, role, pattern) SELECT bundle_id, role, pattern FROM app, item;

-- Apple's music applications share their instruments, sounds and loops, installed for the whole
-- Mac; its video applications share their effects and templates.
WITH app (bundle_id) AS (
         VALUES ('com.apple.garageband10'), ('com.apple.logic10'), ('com.apple.mainstage3')),
     item (role, pattern) AS (
         VALUES ('data', '/Library/Application Support/GarageBand'),
                ('data', '/Library/Application Support/Logic'),
                ('data', '/Library/Audio/Apple Loops/Apple'))
INSERT INTO app_file (bundle_id, role, pattern) SELECT bundle_id, role, pattern FROM app, item;
WITH app (bundle_id) AS (
         VALUES ('com.apple.FinalCut'), ('com.apple.motionapp'), ('com.apple.Compressor'))
INSERT INTO app_file (bundle_id, role, pattern)
SELECT bundle_id, 'data', '/Library/Application Support/ProApps' FROM app;

-- Cyberduck and Mountain Duck share their bookmarks.
WITH app (bundle_id) AS (VALUES ('ch.sudo.cyberduck'), ('io.mountainduck'))
INSERT INTO app_file (bundle_id, role, pattern)
SELECT bundle_id, 'data', '~/Library/Group Containers/G69SCX94XU.duck' FROM app;
