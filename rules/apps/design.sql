-- Design, photography, video editing and 3D.

-- Adobe's applications. Each installs into a folder of its own in /Applications (the suites
-- below); Creative Cloud's services and the folders all of them share are in shared.sql. The
-- settings folders carry the release in their names.
INSERT INTO apps (name, bundle_id) VALUES ('Adobe Photoshop', 'com.adobe.Photoshop');
INSERT INTO file (role, pattern, is_regex) VALUES
    ('data', '~/Library/Preferences/Adobe Photoshop [0-9]+ Settings$', 1),
    ('data', '~/Library/Application Support/Adobe/Adobe Photoshop [0-9]+$', 1);
INSERT INTO apps (name, bundle_id) VALUES ('Adobe Illustrator', 'com.adobe.illustrator');
INSERT INTO file (role, pattern, is_regex) VALUES
    ('data', '~/Library/Preferences/Adobe Illustrator [0-9]+ Settings$', 1);
INSERT INTO apps (name, bundle_id) VALUES ('Adobe InDesign', 'com.adobe.InDesign');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Preferences/Adobe InDesign'),
    ('cache', '~/Library/Caches/Adobe InDesign');
INSERT INTO apps (name, bundle_id) VALUES ('Adobe After Effects', 'com.adobe.AfterEffects');
INSERT INTO apps (name, bundle_id) VALUES ('Adobe Lightroom Classic', 'com.adobe.LightroomClassicCC7');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/Adobe/Lightroom');
INSERT INTO apps (name, bundle_id) VALUES ('Adobe XD', 'com.adobe.xd');
INSERT INTO apps (name, bundle_id) VALUES ('Adobe Acrobat', 'com.adobe.Acrobat.Pro');
INSERT INTO apps (name, bundle_id) VALUES ('Acrobat Distiller', 'com.adobe.distiller');
INSERT INTO apps (name, bundle_id) VALUES ('Adobe Acrobat Reader', 'com.adobe.Reader');
INSERT INTO apps (name, bundle_id) VALUES ('Adobe Creative Cloud', 'com.adobe.acc.AdobeCreativeCloud');

INSERT INTO suite (name) VALUES
    ('Adobe Photoshop'), ('Adobe Illustrator'), ('Adobe InDesign'), ('Adobe After Effects'),
    ('Adobe Lightroom Classic'), ('Adobe Acrobat');
INSERT INTO suite_member (suite, bundle_id, is_main) VALUES
    ('Adobe Photoshop', 'com.adobe.Photoshop', 1),
    ('Adobe Illustrator', 'com.adobe.illustrator', 1),
    ('Adobe InDesign', 'com.adobe.InDesign', 1),
    ('Adobe After Effects', 'com.adobe.AfterEffects', 1),
    ('Adobe Lightroom Classic', 'com.adobe.LightroomClassicCC7', 1),
    ('Adobe Acrobat', 'com.adobe.Acrobat.Pro', 1),
    ('Adobe Acrobat', 'com.adobe.distiller', 0);

-- Interface design.
INSERT INTO apps (name, bundle_id) VALUES ('Figma', 'com.figma.Desktop');
INSERT INTO electron VALUES ('~/Library/Application Support/Figma');
INSERT INTO file (role, pattern) VALUES ('app', '~/Library/LaunchAgents/com.figma.agent.plist');
INSERT INTO apps (name, bundle_id) VALUES ('Sketch', 'com.bohemiancoding.sketch3');
INSERT INTO apps (name, bundle_id) VALUES ('Zeplin', 'io.zeplin.osx');
INSERT INTO apps (name, bundle_id) VALUES ('Canva', 'com.canva.CanvaDesktop');

-- Drawing, painting and photo editing.
INSERT INTO apps (name, bundle_id) VALUES
    ('Affinity Photo', 'com.seriflabs.affinityphoto'),
    ('Affinity Designer', 'com.seriflabs.affinitydesigner'),
    ('Affinity Publisher', 'com.seriflabs.affinitypublisher'),
    ('Affinity Photo 2', 'com.seriflabs.affinityphoto2'),
    ('Affinity Designer 2', 'com.seriflabs.affinitydesigner2'),
    ('Affinity Publisher 2', 'com.seriflabs.affinitypublisher2');
INSERT INTO apps (name, bundle_id) VALUES ('Pixelmator Pro', 'com.pixelmatorteam.pixelmator.x');
INSERT INTO apps (name, bundle_id) VALUES ('Pixelmator', 'com.pixelmatorteam.pixelmator');
INSERT INTO apps (name, bundle_id) VALUES ('GIMP', 'org.gimp.gimp-2.10');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/GIMP');
INSERT INTO apps (name, bundle_id) VALUES ('Inkscape', 'org.inkscape.Inkscape');
INSERT INTO apps (name, bundle_id) VALUES ('Krita', 'org.krita');
INSERT INTO apps (name, bundle_id) VALUES ('ImageOptim', 'net.pornel.ImageOptim');

-- Screenshots and screen recording.
INSERT INTO apps (name, bundle_id) VALUES ('CleanShot X', 'pl.maketheweb.cleanshotx');
INSERT INTO apps (name, bundle_id) VALUES ('Shottr', 'cc.ffitch.shottr');

-- Video editing. DaVinci Resolve installs into a folder of its own in /Applications.
INSERT INTO apps (name, bundle_id) VALUES ('DaVinci Resolve', 'com.blackmagic-design.DaVinciResolve');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/Blackmagic Design/DaVinci Resolve'),
    ('data', '/Library/Application Support/Blackmagic Design/DaVinci Resolve');
INSERT INTO suite (name) VALUES ('DaVinci Resolve');
INSERT INTO suite_member (suite, bundle_id, is_main) VALUES
    ('DaVinci Resolve', 'com.blackmagic-design.DaVinciResolve', 1);

-- 3D, game engines and CAD.
INSERT INTO apps (name, bundle_id) VALUES ('Blender', 'org.blenderfoundation.blender');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Blender');
INSERT INTO apps (name, bundle_id) VALUES ('Unity Hub', 'com.unity3d.unityhub');
INSERT INTO electron VALUES ('~/Library/Application Support/UnityHub');
-- The Unity editor, whichever its release: asset downloads, licences, settings and logs.
INSERT INTO apps (name, bundle_id) VALUES ('Unity', 'com.unity3d.UnityEditor5.x');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Unity'),
    ('data', '~/Library/Application Support/Unity'),
    ('app', '~/Library/Logs/Unity');
INSERT INTO apps (name, bundle_id) VALUES ('Godot', 'org.godotengine.godot');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Godot');
INSERT INTO apps (name, bundle_id) VALUES ('Autodesk Fusion', 'com.autodesk.fusion360');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Autodesk/webdeploy');
