-- Music, video and podcasts: players, streaming, media servers, recording and audio tools.

-- Spotify keeps downloaded music for offline listening in its data folder.
INSERT INTO apps (name, bundle_id) VALUES ('Spotify', 'com.spotify.client');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Spotify');
INSERT INTO apps (name, bundle_id) VALUES ('TIDAL', 'com.tidal.desktop');
INSERT INTO apps (name, bundle_id) VALUES ('Deezer', 'com.deezer.deezer-desktop');
INSERT INTO apps (name, bundle_id) VALUES ('Amazon Music', 'com.amazon.music');
INSERT INTO apps (name, bundle_id) VALUES ('Plexamp', 'tv.plex.plexamp');
INSERT INTO apps (name, bundle_id) VALUES ('VOX', 'com.coppertino.Vox');
INSERT INTO apps (name, bundle_id) VALUES ('Sonos', 'com.sonos.macController2');

-- Video players.
INSERT INTO apps (name, bundle_id) VALUES ('VLC', 'org.videolan.vlc');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Preferences/org.videolan.vlc');
INSERT INTO apps (name, bundle_id) VALUES ('IINA', 'com.colliderli.iina');
INSERT INTO apps (name, bundle_id) VALUES ('mpv', 'io.mpv');
INSERT INTO file (role, pattern) VALUES ('data', '~/.config/mpv');
INSERT INTO apps (name, bundle_id) VALUES ('Infuse', 'com.firecore.infuse');
INSERT INTO apps (name, bundle_id) VALUES ('Prime Video', 'com.amazon.aiv.AIVApp');

-- Media servers and centres. A server's data folder holds its libraries' metadata and artwork.
INSERT INTO apps (name, bundle_id) VALUES ('Plex Media Server', 'com.plexapp.plexmediaserver');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/Plex Media Server'),
    ('cache', '~/Library/Application Support/Plex Media Server/Cache'),
    ('app', '~/Library/Logs/Plex Media Server');
INSERT INTO apps (name, bundle_id) VALUES ('Plex', 'tv.plex.desktop');
INSERT INTO apps (name, bundle_id) VALUES ('Kodi', 'org.xbmc.kodi');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Kodi');

-- Converting, recording and streaming.
INSERT INTO apps (name, bundle_id) VALUES ('HandBrake', 'fr.handbrake.HandBrake');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/HandBrake');
INSERT INTO apps (name, bundle_id) VALUES ('OBS', 'com.obsproject.obs-studio');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/obs-studio'),
    ('cache', '~/Library/Application Support/obs-studio/logs'),
    ('cache', '~/Library/Application Support/obs-studio/crashes');
INSERT INTO apps (name, bundle_id) VALUES ('Ecamm Live', 'com.ecamm.EcammLive');
INSERT INTO apps (name, bundle_id) VALUES ('Kap', 'com.wulkano.kap');
INSERT INTO apps (name, bundle_id) VALUES ('Downie', 'com.charliemonroe.Downie-4');

-- Audio editing and music production. Sample libraries and projects live in the user's own
-- folders and are not named here.
INSERT INTO apps (name, bundle_id) VALUES ('Audacity', 'org.audacityteam.audacity');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/audacity');
INSERT INTO apps (name, bundle_id) VALUES ('Ableton Live', 'com.ableton.live');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Preferences/Ableton'),
    ('data', '~/Library/Application Support/Ableton');
INSERT INTO apps (name, bundle_id) VALUES ('REAPER', 'com.cockos.reaper');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/REAPER');
INSERT INTO apps (name, bundle_id) VALUES ('FL Studio', 'com.image-line.flstudio');
INSERT INTO apps (name, bundle_id) VALUES ('Splice', 'com.splice.Splice');

-- Rogue Amoeba's audio tools.
INSERT INTO apps (name, bundle_id) VALUES
    ('Audio Hijack', 'com.rogueamoeba.audiohijack'),
    ('Loopback', 'com.rogueamoeba.Loopback'),
    ('SoundSource', 'com.rogueamoeba.soundsource'),
    ('Farrago', 'com.rogueamoeba.farrago'),
    ('Airfoil', 'com.rogueamoeba.Airfoil'),
    ('Piezo', 'com.rogueamoeba.Piezo'),
    ('Fission', 'com.rogueamoeba.Fission');

INSERT INTO apps (name, bundle_id) VALUES ('eqMac', 'com.bitgapp.eqmac');
INSERT INTO apps (name, bundle_id) VALUES ('Boom 3D', 'com.globaldelight.Boom3D');

-- Apple's media applications from the App Store. GarageBand's and Logic's instruments and
-- loops, installed for the whole Mac, are in shared.sql.
INSERT INTO apps (name, bundle_id) VALUES
    ('iMovie', 'com.apple.iMovieApp'),
    ('GarageBand', 'com.apple.garageband10'),
    ('Logic Pro', 'com.apple.logic10'),
    ('MainStage', 'com.apple.mainstage3'),
    ('Final Cut Pro', 'com.apple.FinalCut'),
    ('Motion', 'com.apple.motionapp'),
    ('Compressor', 'com.apple.Compressor');
