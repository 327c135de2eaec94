-- Office suites, documents, notes and writing, mail, calendars and tasks, reading, AI
-- assistants.

-- Microsoft Office: sandboxed applications whose shared data (documents' caches, settings,
-- sign-in, fonts and templates) is in group containers of Microsoft's team, listed with
-- Microsoft AutoUpdate and Office's licensing in shared.sql.
INSERT INTO apps (name, bundle_id) VALUES
    ('Microsoft Word', 'com.microsoft.Word'),
    ('Microsoft Excel', 'com.microsoft.Excel'),
    ('Microsoft PowerPoint', 'com.microsoft.Powerpoint'),
    ('Microsoft Outlook', 'com.microsoft.Outlook'),
    ('Microsoft OneNote', 'com.microsoft.onenote.mac'),
    ('Microsoft To Do', 'com.microsoft.to-do-mac');

-- Apple's office applications, from the App Store.
INSERT INTO apps (name, bundle_id) VALUES
    ('Pages', 'com.apple.iWork.Pages'),
    ('Numbers', 'com.apple.iWork.Numbers'),
    ('Keynote', 'com.apple.iWork.Keynote');

INSERT INTO apps (name, bundle_id) VALUES ('LibreOffice', 'org.libreoffice.script');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/LibreOffice');
INSERT INTO apps (name, bundle_id) VALUES ('OpenOffice', 'org.openoffice.script');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/OpenOffice');
INSERT INTO apps (name, bundle_id) VALUES ('ONLYOFFICE', 'asc.onlyoffice.ONLYOFFICE');
INSERT INTO apps (name, bundle_id) VALUES ('WPS Office', 'com.kingsoft.wpsoffice.mac');

-- Notes, knowledge bases and outliners.
INSERT INTO apps (name, bundle_id) VALUES ('Notion', 'notion.id');
INSERT INTO electron VALUES ('~/Library/Application Support/Notion');
INSERT INTO apps (name, bundle_id) VALUES ('Obsidian', 'md.obsidian');
INSERT INTO electron VALUES ('~/Library/Application Support/obsidian');
INSERT INTO apps (name, bundle_id) VALUES ('Logseq', 'com.electron.logseq');
INSERT INTO electron VALUES ('~/Library/Application Support/Logseq');
INSERT INTO file (role, pattern) VALUES ('data', '~/.logseq');
INSERT INTO apps (name, bundle_id) VALUES ('Joplin', 'net.cozic.joplin-desktop');
INSERT INTO file (role, pattern) VALUES ('data', '~/.config/joplin-desktop');
INSERT INTO apps (name, bundle_id) VALUES ('Evernote', 'com.evernote.Evernote');
INSERT INTO electron VALUES ('~/Library/Application Support/Evernote');
INSERT INTO apps (name, bundle_id) VALUES ('Bear', 'net.shinyfrog.bear');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Group Containers/9K33E3U3T4.net.shinyfrog.bear');
INSERT INTO apps (name, bundle_id) VALUES ('Simplenote', 'com.automattic.SimplenoteMac');
INSERT INTO apps (name, bundle_id) VALUES ('Craft', 'com.lukilabs.lukiapp');
INSERT INTO apps (name, bundle_id) VALUES ('Drafts', 'com.agiletortoise.Drafts-OSX');
INSERT INTO apps (name, bundle_id) VALUES ('Tot', 'com.iconfactory.Tot');
INSERT INTO apps (name, bundle_id) VALUES ('DEVONthink 3', 'com.devon-technologies.think3');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/DEVONthink 3'),
    ('cache', '~/Library/Caches/com.devon-technologies.think3');
INSERT INTO apps (name, bundle_id) VALUES ('OmniOutliner 5', 'com.omnigroup.OmniOutliner5');
INSERT INTO apps (name, bundle_id) VALUES ('Scapple', 'com.literatureandlatte.scapple');

-- Writing.
INSERT INTO apps (name, bundle_id) VALUES ('Scrivener 3', 'com.literatureandlatte.scrivener3');
INSERT INTO apps (name, bundle_id) VALUES ('Ulysses', 'com.ulyssesapp.mac');
INSERT INTO apps (name, bundle_id) VALUES ('iA Writer', 'pro.writer.mac');
INSERT INTO apps (name, bundle_id) VALUES ('Typora', 'abnerworks.Typora');
INSERT INTO apps (name, bundle_id) VALUES ('Day One', 'com.bloombuilt.dayone-mac');
INSERT INTO apps (name, bundle_id) VALUES ('Grammarly for Mac', 'com.grammarly.ProjectLlama');
INSERT INTO apps (name, bundle_id) VALUES ('DeepL', 'com.linguee.DeepLCopyTranslator');

-- PDF and reading.
INSERT INTO apps (name, bundle_id) VALUES ('PDF Expert', 'com.readdle.PDFExpert-Mac');
INSERT INTO apps (name, bundle_id) VALUES ('Skim', 'net.sourceforge.skim-app.skim');
INSERT INTO apps (name, bundle_id) VALUES ('calibre', 'net.kovidgoyal.calibre');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Preferences/calibre'),
    ('cache', '~/Library/Caches/calibre');
INSERT INTO apps (name, bundle_id) VALUES ('Kindle', 'com.amazon.Lassen');
INSERT INTO apps (name, bundle_id) VALUES ('Kindle Classic', 'com.amazon.Kindle');
INSERT INTO apps (name, bundle_id) VALUES ('Zotero', 'org.zotero.zotero');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Zotero');
INSERT INTO apps (name, bundle_id) VALUES ('Anki', 'net.ankiweb.dtop');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Anki2');
INSERT INTO apps (name, bundle_id) VALUES ('NetNewsWire', 'com.ranchero.NetNewsWire-Evergreen');
INSERT INTO apps (name, bundle_id) VALUES ('Reeder', 'com.reederapp.5.macOS');

-- Mail.
INSERT INTO apps (name, bundle_id) VALUES ('Thunderbird', 'org.mozilla.thunderbird');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Thunderbird'),
    ('cache', '~/Library/Caches/Thunderbird');
INSERT INTO apps (name, bundle_id) VALUES ('Spark', 'com.readdle.smartemail-Mac');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Group Containers/3L68KQB4HG.group.com.readdle.smartemail');
INSERT INTO apps (name, bundle_id) VALUES ('Spark Desktop', 'com.readdle.SparkDesktop');
INSERT INTO apps (name, bundle_id) VALUES ('Airmail 5', 'it.bloop.airmail2');
INSERT INTO apps (name, bundle_id) VALUES ('Mimestream', 'com.mimestream.Mimestream');
INSERT INTO apps (name, bundle_id) VALUES ('MailMate', 'com.freron.MailMate');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/MailMate');
INSERT INTO apps (name, bundle_id) VALUES ('Canary Mail', 'io.canarymail.mac');
INSERT INTO apps (name, bundle_id) VALUES ('Postbox', 'com.postbox-inc.postbox');

-- Calendars, contacts and tasks.
INSERT INTO apps (name, bundle_id) VALUES ('Fantastical', 'com.flexibits.fantastical2.mac');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Group Containers/85C27NK92C.com.flexibits.fantastical2.mac');
INSERT INTO apps (name, bundle_id) VALUES ('Cardhop', 'com.flexibits.cardhop.mac');
INSERT INTO apps (name, bundle_id) VALUES ('Things', 'com.culturedcode.ThingsMac');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Group Containers/JLMPQHK86H.com.culturedcode.ThingsMac');
INSERT INTO apps (name, bundle_id) VALUES ('Todoist', 'com.todoist.mac.Todoist');
INSERT INTO apps (name, bundle_id) VALUES ('TickTick', 'com.TickTick.task.mac');
INSERT INTO apps (name, bundle_id) VALUES ('OmniFocus 3', 'com.omnigroup.OmniFocus3');
INSERT INTO apps (name, bundle_id) VALUES ('OmniFocus 4', 'com.omnigroup.OmniFocus4');
INSERT INTO apps (name, bundle_id) VALUES ('Itsycal', 'com.mowglii.ItsycalApp');
INSERT INTO apps (name, bundle_id) VALUES ('MeetingBar', 'leits.MeetingBar');
INSERT INTO apps (name, bundle_id) VALUES ('Timing', 'info.eurocomp.Timing2');
INSERT INTO apps (name, bundle_id) VALUES ('Trello', 'com.fogcreek.trello');
INSERT INTO apps (name, bundle_id) VALUES ('Linear', 'com.linear');
INSERT INTO apps (name, bundle_id) VALUES ('Miro', 'com.electron.realtimeboard');
INSERT INTO apps (name, bundle_id) VALUES ('Basecamp 3', 'com.basecamp.bc3-mac');
INSERT INTO apps (name, bundle_id) VALUES ('SelfControl', 'org.eyebeam.SelfControl');
INSERT INTO apps (name, bundle_id) VALUES ('Soulver 3', 'app.soulver.mac');
INSERT INTO apps (name, bundle_id) VALUES ('PCalc', 'uk.co.tla-systems.pcalc');

-- AI assistants and local models. A local model runner's models are the user's downloads,
-- often many gigabytes, and kept as data.
INSERT INTO apps (name, bundle_id) VALUES ('ChatGPT', 'com.openai.chat');
INSERT INTO apps (name, bundle_id) VALUES ('Claude', 'com.anthropic.claudefordesktop');
INSERT INTO electron VALUES ('~/Library/Application Support/Claude');
INSERT INTO apps (name, bundle_id) VALUES ('Perplexity', 'ai.perplexity.mac');
INSERT INTO apps (name, bundle_id) VALUES ('Ollama', 'com.electron.ollama');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/.ollama'),
    ('data', '~/Library/Application Support/Ollama');
INSERT INTO apps (name, bundle_id) VALUES ('LM Studio', 'ai.elementlabs.lmstudio');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/.lmstudio'),
    ('data', '~/.cache/lm-studio');
INSERT INTO electron VALUES ('~/Library/Application Support/LM Studio');
INSERT INTO apps (name, bundle_id) VALUES ('MacWhisper', 'com.goodsnooze.MacWhisper');
