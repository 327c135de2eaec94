-- Chat, calls and meetings.

INSERT INTO apps (name, bundle_id) VALUES ('Slack', 'com.tinyspeck.slackmacgap');
INSERT INTO electron VALUES ('~/Library/Application Support/Slack');
INSERT INTO file (role, pattern) VALUES ('app', '~/Library/Logs/Slack');

-- Discord, one folder per channel.
INSERT INTO apps (name, bundle_id) VALUES ('Discord', 'com.hnc.Discord');
INSERT INTO electron VALUES ('~/Library/Application Support/discord');
INSERT INTO apps (name, bundle_id) VALUES ('Discord PTB', 'com.hnc.DiscordPTB');
INSERT INTO electron VALUES ('~/Library/Application Support/discordptb');
INSERT INTO apps (name, bundle_id) VALUES ('Discord Canary', 'com.hnc.DiscordCanary');
INSERT INTO electron VALUES ('~/Library/Application Support/discordcanary');

-- Zoom: its data, logs and the meeting plug-in for browsers; its privileged daemon; its
-- installer's receipt.
INSERT INTO apps (name, bundle_id) VALUES ('zoom.us', 'us.zoom.xos');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/zoom.us'),
    ('app', '~/Library/Logs/zoom.us'),
    ('app', '~/Library/Logs/zoominstall.log'),
    ('app', '~/Library/Preferences/ZoomChat.plist'),
    ('app', '~/Library/Internet Plug-Ins/ZoomUsPlugIn.plugin'),
    ('app', '/Library/Internet Plug-Ins/ZoomUsPlugIn.plugin'),
    ('app', '/Library/LaunchDaemons/us.zoom.ZoomDaemon.plist'),
    ('app', '/Library/PrivilegedHelperTools/us.zoom.ZoomDaemon');
INSERT INTO file (role, pattern, location) VALUES
    ('app', 'us.zoom.pkg.videomeeting', 'Installer package receipts');

-- Microsoft Teams: the classic application and its successor.
INSERT INTO apps (name, bundle_id) VALUES ('Microsoft Teams classic', 'com.microsoft.teams');
INSERT INTO electron VALUES ('~/Library/Application Support/Microsoft/Teams');
INSERT INTO file (role, pattern) VALUES
    ('app', '/Library/LaunchDaemons/com.microsoft.teams.TeamsUpdaterDaemon.plist');
INSERT INTO apps (name, bundle_id) VALUES ('Microsoft Teams', 'com.microsoft.teams2');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Group Containers/UBF8T346G9.com.microsoft.teams');

INSERT INTO apps (name, bundle_id) VALUES ('Skype', 'com.skype.skype');
INSERT INTO electron VALUES ('~/Library/Application Support/Microsoft/Skype for Desktop');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Skype');

-- WhatsApp: the native application, whose chats are in a group container, and the earlier
-- desktop application.
INSERT INTO apps (name, bundle_id) VALUES ('WhatsApp', 'net.whatsapp.WhatsApp');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Group Containers/group.net.whatsapp.WhatsApp.shared');
INSERT INTO apps (name, bundle_id) VALUES ('WhatsApp Desktop', 'desktop.WhatsApp');
INSERT INTO electron VALUES ('~/Library/Application Support/WhatsApp');

-- Telegram: the native application, whose chats are in a group container, and Telegram
-- Desktop.
INSERT INTO apps (name, bundle_id) VALUES ('Telegram', 'ru.keepcoder.Telegram');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Group Containers/6N38VWS5BX.ru.keepcoder.Telegram');
INSERT INTO apps (name, bundle_id) VALUES ('Telegram Desktop', 'com.tdesktop.Telegram');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Telegram Desktop');

INSERT INTO apps (name, bundle_id) VALUES ('Signal', 'org.whispersystems.signal-desktop');
INSERT INTO electron VALUES ('~/Library/Application Support/Signal');
INSERT INTO apps (name, bundle_id) VALUES ('Element', 'im.riot.app');
INSERT INTO electron VALUES ('~/Library/Application Support/Element');
INSERT INTO apps (name, bundle_id) VALUES ('Mattermost', 'Mattermost.Desktop');
INSERT INTO electron VALUES ('~/Library/Application Support/Mattermost');
INSERT INTO apps (name, bundle_id) VALUES ('Wire', 'com.wearezeta.zclient.mac');
INSERT INTO apps (name, bundle_id) VALUES ('Viber', 'com.viber.osx');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/ViberPC');
INSERT INTO apps (name, bundle_id) VALUES ('WeChat', 'com.tencent.xinWeChat');
INSERT INTO apps (name, bundle_id) VALUES ('QQ', 'com.tencent.qq');
INSERT INTO apps (name, bundle_id) VALUES ('LINE', 'jp.naver.line.mac');
INSERT INTO apps (name, bundle_id) VALUES ('KakaoTalk', 'com.kakao.KakaoTalkMac');
INSERT INTO apps (name, bundle_id) VALUES ('DingTalk', 'com.alibaba.DingTalkMac');
INSERT INTO apps (name, bundle_id) VALUES ('Tencent Meeting', 'com.tencent.meeting');
INSERT INTO apps (name, bundle_id) VALUES ('Messenger', 'com.facebook.archon');
INSERT INTO apps (name, bundle_id) VALUES ('Webex', 'Cisco-Systems.Spark');
INSERT INTO apps (name, bundle_id) VALUES ('Webex Meetings', 'com.webex.meetingmanager');
INSERT INTO apps (name, bundle_id) VALUES ('TeamSpeak 3 Client', 'com.teamspeak.TeamSpeak3');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/TeamSpeak 3');

INSERT INTO apps (name, bundle_id) VALUES ('Loom', 'com.loom.desktop');
INSERT INTO electron VALUES ('~/Library/Application Support/Loom');
INSERT INTO apps (name, bundle_id) VALUES ('krisp', 'ai.krisp.krispMac');
