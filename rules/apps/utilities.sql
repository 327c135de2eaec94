-- Utilities: launchers and automation, windows and the menu bar, clipboard and text, keyboard
-- and mouse, displays and hardware, system monitors, archives, files, remote desktops and
-- virtual machines.

-- Launchers and automation.
INSERT INTO apps (name, bundle_id) VALUES ('Raycast', 'com.raycast.macos');
INSERT INTO apps (name, bundle_id) VALUES ('Alfred', 'com.runningwithcrayons.Alfred');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Alfred');
INSERT INTO apps (name, bundle_id) VALUES ('Alfred Preferences', 'com.runningwithcrayons.Alfred-Preferences');
INSERT INTO apps (name, bundle_id) VALUES ('LaunchBar', 'at.obdev.LaunchBar');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/LaunchBar');
INSERT INTO apps (name, bundle_id) VALUES ('Keyboard Maestro', 'com.stairways.keyboardmaestro.editor');
INSERT INTO apps (name, bundle_id) VALUES ('Keyboard Maestro Engine', 'com.stairways.keyboardmaestro.engine');
WITH app (bundle_id) AS (VALUES ('com.stairways.keyboardmaestro.editor'),
                                ('com.stairways.keyboardmaestro.engine'))
INSERT INTO app_file (bundle_id, role, pattern)
SELECT bundle_id, 'data', '~/Library/Application Support/Keyboard Maestro' FROM app;
INSERT INTO apps (name, bundle_id) VALUES ('BetterTouchTool', 'com.hegenberg.BetterTouchTool');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/BetterTouchTool');
INSERT INTO apps (name, bundle_id) VALUES ('Hammerspoon', 'org.hammerspoon.Hammerspoon');
INSERT INTO file (role, pattern) VALUES ('data', '~/.hammerspoon');
INSERT INTO apps (name, bundle_id) VALUES ('Hazel', 'com.noodlesoft.Hazel');
INSERT INTO apps (name, bundle_id) VALUES ('TextExpander', 'com.smileonmymac.textexpander');
INSERT INTO apps (name, bundle_id) VALUES ('espanso', 'com.federicoterzi.espanso');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/espanso');
INSERT INTO apps (name, bundle_id) VALUES ('PopClip', 'com.pilotmoon.popclip');
INSERT INTO apps (name, bundle_id) VALUES ('Übersicht', 'tracesOf.Uebersicht');

-- Windows and the menu bar.
INSERT INTO apps (name, bundle_id) VALUES ('Rectangle', 'com.knollsoft.Rectangle');
INSERT INTO apps (name, bundle_id) VALUES ('Rectangle Pro', 'com.knollsoft.Hookshot');
INSERT INTO apps (name, bundle_id) VALUES ('Magnet', 'id.com.crowdcafe.windowmagnet');
INSERT INTO apps (name, bundle_id) VALUES ('Moom', 'com.manytricks.Moom');
INSERT INTO apps (name, bundle_id) VALUES ('Spectacle', 'com.divisiblebyzero.Spectacle');
INSERT INTO apps (name, bundle_id) VALUES ('Amethyst', 'com.amethyst.Amethyst');
INSERT INTO apps (name, bundle_id) VALUES ('Bartender', 'com.surteesstudios.Bartender');
INSERT INTO apps (name, bundle_id) VALUES ('Hidden Bar', 'com.dwarvesv.minimalbar');
INSERT INTO apps (name, bundle_id) VALUES ('Ice', 'com.jordanbaird.Ice');
INSERT INTO apps (name, bundle_id) VALUES ('Amphetamine', 'com.if.Amphetamine');
INSERT INTO apps (name, bundle_id) VALUES ('KeepingYouAwake', 'info.marcel-dierkes.KeepingYouAwake');
INSERT INTO apps (name, bundle_id) VALUES ('Caffeine', 'com.intelliscapesolutions.caffeine');

-- Clipboard and dragging.
INSERT INTO apps (name, bundle_id) VALUES ('Paste', 'com.wiheads.paste');
INSERT INTO apps (name, bundle_id) VALUES ('Maccy', 'org.p0deje.Maccy');
INSERT INTO apps (name, bundle_id) VALUES ('Clipy', 'com.clipy-app.Clipy');
INSERT INTO apps (name, bundle_id) VALUES ('Yoink', 'at.EternalStorms.Yoink');

-- Keyboard, mouse and trackpad.
INSERT INTO apps (name, bundle_id) VALUES ('Karabiner-Elements', 'org.pqrs.Karabiner-Elements.Settings');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/.config/karabiner'),
    ('data', '/Library/Application Support/org.pqrs');
INSERT INTO apps (name, bundle_id) VALUES ('Mos', 'com.caldis.Mos');
INSERT INTO apps (name, bundle_id) VALUES ('LinearMouse', 'com.lujjjh.LinearMouse');
INSERT INTO apps (name, bundle_id) VALUES ('Scroll Reverser', 'com.pilotmoon.scroll-reverser');
INSERT INTO apps (name, bundle_id) VALUES ('KeyCastr', 'io.github.keycastr');
INSERT INTO apps (name, bundle_id) VALUES ('Logi Options+', 'com.logi.optionsplus');

-- Displays and hardware.
INSERT INTO apps (name, bundle_id) VALUES ('Lunar', 'fyi.lunar.Lunar');
INSERT INTO apps (name, bundle_id) VALUES ('MonitorControl', 'me.guillaumeb.MonitorControl');
INSERT INTO apps (name, bundle_id) VALUES ('BetterDisplay', 'pro.betterdisplay.BetterDisplay');
INSERT INTO apps (name, bundle_id) VALUES ('Elgato Stream Deck', 'com.elgato.StreamDeck');
INSERT INTO apps (name, bundle_id) VALUES ('coconutBattery', 'com.coconut-flavour.coconutBattery');
INSERT INTO apps (name, bundle_id) VALUES ('Macs Fan Control', 'com.crystalidea.macsfancontrol');
INSERT INTO apps (name, bundle_id) VALUES ('Stats', 'eu.exelban.Stats');
INSERT INTO apps (name, bundle_id) VALUES ('balenaEtcher', 'io.balena.etcher');
INSERT INTO electron VALUES ('~/Library/Application Support/balena-etcher');
INSERT INTO apps (name, bundle_id) VALUES ('Raspberry Pi Imager', 'org.raspberrypi.imagingutility');
INSERT INTO apps (name, bundle_id) VALUES ('Android File Transfer', 'com.google.android.mtpviewer');
-- iMazing keeps the iPhone and iPad backups it makes in its data folder.
INSERT INTO apps (name, bundle_id) VALUES ('iMazing', 'com.DigiDNA.iMazing2Mac');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/iMazing');

-- Archives.
INSERT INTO apps (name, bundle_id) VALUES ('Keka', 'com.aone.keka');
INSERT INTO apps (name, bundle_id) VALUES ('BetterZip 5', 'com.macitbetter.betterzip5');

-- Files and finding them.
INSERT INTO apps (name, bundle_id) VALUES ('Path Finder', 'com.cocoatech.PathFinder');
INSERT INTO apps (name, bundle_id) VALUES ('Default Folder X', 'com.stclairsoft.DefaultFolderX5');
INSERT INTO apps (name, bundle_id) VALUES ('Marta', 'org.yanex.marta');
INSERT INTO apps (name, bundle_id) VALUES ('Find Any File', 'org.tempel.findanyfile');
INSERT INTO apps (name, bundle_id) VALUES ('EasyFind', 'org.grunenberg.EasyFind');
INSERT INTO apps (name, bundle_id) VALUES ('Sloth', 'org.sveinbjorn.Sloth');
INSERT INTO apps (name, bundle_id) VALUES ('Latest', 'com.max-langer.Latest');

-- Remote desktops and remote control.
INSERT INTO apps (name, bundle_id) VALUES ('Windows App', 'com.microsoft.rdc.macos');
INSERT INTO apps (name, bundle_id) VALUES ('AnyDesk', 'com.philandro.anydesk');
INSERT INTO file (role, pattern) VALUES ('data', '~/.anydesk');
INSERT INTO apps (name, bundle_id) VALUES ('TeamViewer', 'com.teamviewer.TeamViewer');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/TeamViewer'),
    ('app', '/Library/LaunchDaemons/com.teamviewer.teamviewer_service.plist'),
    ('app', '/Library/LaunchDaemons/com.teamviewer.Helper.plist'),
    ('app', '/Library/PrivilegedHelperTools/com.teamviewer.Helper'),
    ('app', '/Library/LaunchAgents/com.teamviewer.teamviewer.plist'),
    ('app', '/Library/LaunchAgents/com.teamviewer.teamviewer_desktop.plist');
INSERT INTO apps (name, bundle_id) VALUES ('VNC Viewer', 'com.realvnc.vncviewer');
INSERT INTO apps (name, bundle_id) VALUES ('Jump Desktop', 'com.p5sys.jump.mac.viewer');
INSERT INTO apps (name, bundle_id) VALUES ('Parsec', 'tv.parsec.www');
INSERT INTO apps (name, bundle_id) VALUES ('Moonlight', 'com.moonlight-stream.Moonlight');
INSERT INTO apps (name, bundle_id) VALUES ('Citrix Workspace', 'com.citrix.receiver.nomas');
INSERT INTO apps (name, bundle_id) VALUES ('Company Portal', 'com.microsoft.CompanyPortalMac');

-- Virtual machines. Their machines' disks are the user's: the VirtualBox and Parallels folders
-- in the home are not named, UTM's are in its container.
INSERT INTO apps (name, bundle_id) VALUES ('Parallels Desktop', 'com.parallels.desktop.console');
INSERT INTO apps (name, bundle_id) VALUES ('VMware Fusion', 'com.vmware.fusion');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/VMware Fusion'),
    ('data', '~/Library/Preferences/VMware Fusion'),
    ('data', '/Library/Application Support/VMware');
INSERT INTO apps (name, bundle_id) VALUES ('UTM', 'com.utmapp.UTM');
INSERT INTO apps (name, bundle_id) VALUES ('VirtualBox', 'org.virtualbox.app.VirtualBox');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/VirtualBox'),
    ('app', '/Library/Application Support/VirtualBox'),
    ('app', '/Library/LaunchDaemons/org.virtualbox.startup.plist');
INSERT INTO apps (name, bundle_id) VALUES ('CrossOver', 'com.codeweavers.CrossOver');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/CrossOver');

-- Maps, home and smart devices.
INSERT INTO apps (name, bundle_id) VALUES ('Google Earth Pro', 'com.Google.GoogleEarthPro');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Google Earth');
INSERT INTO apps (name, bundle_id) VALUES ('Home Assistant', 'io.robbie.HomeAssistant');
