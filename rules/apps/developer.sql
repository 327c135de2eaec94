-- Developer tools: editors and IDEs, terminals, version control, API and database clients,
-- containers, and Apple's developer applications.
--
-- Command-line tools' caches in the home folder (~/.npm, ~/.gradle …) are the developer-tool
-- tables' business, not these rules'.

-- JetBrains' IDEs keep settings, caches and logs in folders named after the product and its
-- release (PyCharm2024.3, IdeaIC2025.1 …), each kept by the release that made it.
CREATE TEMP VIEW jetbrains AS SELECT pattern AS folder FROM app_file;
CREATE TEMP TRIGGER jetbrains_folders INSTEAD OF INSERT ON jetbrains
BEGIN
    INSERT INTO file (role, pattern, is_regex) VALUES
        ('data', '~/Library/Application Support/JetBrains/' || NEW.folder || '[0-9.]+$', 1),
        ('cache', '~/Library/Caches/JetBrains/' || NEW.folder || '[0-9.]+$', 1),
        ('app', '~/Library/Logs/JetBrains/' || NEW.folder || '[0-9.]+$', 1);
END;

INSERT INTO apps (name, bundle_id) VALUES ('IntelliJ IDEA', 'com.jetbrains.intellij');
INSERT INTO jetbrains VALUES ('IntelliJIdea');
INSERT INTO apps (name, bundle_id) VALUES ('IntelliJ IDEA CE', 'com.jetbrains.intellij.ce');
INSERT INTO jetbrains VALUES ('IdeaIC');
INSERT INTO apps (name, bundle_id) VALUES ('PyCharm', 'com.jetbrains.pycharm');
INSERT INTO jetbrains VALUES ('PyCharm');
INSERT INTO apps (name, bundle_id) VALUES ('PyCharm CE', 'com.jetbrains.pycharm.ce');
INSERT INTO jetbrains VALUES ('PyCharmCE');
INSERT INTO apps (name, bundle_id) VALUES ('WebStorm', 'com.jetbrains.WebStorm');
INSERT INTO jetbrains VALUES ('WebStorm');
INSERT INTO apps (name, bundle_id) VALUES ('PhpStorm', 'com.jetbrains.PhpStorm');
INSERT INTO jetbrains VALUES ('PhpStorm');
INSERT INTO apps (name, bundle_id) VALUES ('CLion', 'com.jetbrains.CLion');
INSERT INTO jetbrains VALUES ('CLion');
INSERT INTO apps (name, bundle_id) VALUES ('GoLand', 'com.jetbrains.goland');
INSERT INTO jetbrains VALUES ('GoLand');
INSERT INTO apps (name, bundle_id) VALUES ('Rider', 'com.jetbrains.rider');
INSERT INTO jetbrains VALUES ('Rider');
INSERT INTO apps (name, bundle_id) VALUES ('RubyMine', 'com.jetbrains.rubymine');
INSERT INTO jetbrains VALUES ('RubyMine');
INSERT INTO apps (name, bundle_id) VALUES ('DataGrip', 'com.jetbrains.datagrip');
INSERT INTO jetbrains VALUES ('DataGrip');
INSERT INTO apps (name, bundle_id) VALUES ('RustRover', 'com.jetbrains.rustrover');
INSERT INTO jetbrains VALUES ('RustRover');
INSERT INTO apps (name, bundle_id) VALUES ('DataSpell', 'com.jetbrains.dataspell');
INSERT INTO jetbrains VALUES ('DataSpell');
INSERT INTO apps (name, bundle_id) VALUES ('AppCode', 'com.jetbrains.AppCode');
INSERT INTO jetbrains VALUES ('AppCode');
-- The Toolbox keeps the IDEs it installed inside its own folder.
INSERT INTO apps (name, bundle_id) VALUES ('JetBrains Toolbox', 'com.jetbrains.toolbox');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/JetBrains/Toolbox'),
    ('cache', '~/Library/Caches/JetBrains/Toolbox'),
    ('app', '~/Library/Logs/JetBrains/Toolbox');

-- Android Studio: JetBrains' layout under Google's folders, the emulator's devices and the SDK.
INSERT INTO apps (name, bundle_id) VALUES ('Android Studio', 'com.google.android.studio');
INSERT INTO file (role, pattern, is_regex) VALUES
    ('data', '~/Library/Application Support/Google/AndroidStudio[0-9.]+$', 1),
    ('cache', '~/Library/Caches/Google/AndroidStudio[0-9.]+$', 1),
    ('app', '~/Library/Logs/Google/AndroidStudio[0-9.]+$', 1);
INSERT INTO file (role, pattern) VALUES
    ('data', '~/.android'),
    ('data', '~/Library/Android/sdk');

-- Visual Studio Code and the editors built on it: settings and state in the data folder,
-- extensions in a folder of the home.
INSERT INTO apps (name, bundle_id) VALUES ('Visual Studio Code', 'com.microsoft.VSCode');
INSERT INTO electron VALUES ('~/Library/Application Support/Code');
INSERT INTO file (role, pattern) VALUES
    ('cache', '~/Library/Application Support/Code/CachedData'),
    ('cache', '~/Library/Application Support/Code/CachedExtensionVSIXs'),
    ('cache', '~/Library/Application Support/Code/logs'),
    ('data', '~/.vscode');
INSERT INTO apps (name, bundle_id) VALUES ('Visual Studio Code - Insiders', 'com.microsoft.VSCodeInsiders');
INSERT INTO electron VALUES ('~/Library/Application Support/Code - Insiders');
INSERT INTO file (role, pattern) VALUES
    ('cache', '~/Library/Application Support/Code - Insiders/CachedData'),
    ('cache', '~/Library/Application Support/Code - Insiders/CachedExtensionVSIXs'),
    ('cache', '~/Library/Application Support/Code - Insiders/logs'),
    ('data', '~/.vscode-insiders');
INSERT INTO apps (name, bundle_id) VALUES ('VSCodium', 'com.vscodium');
INSERT INTO electron VALUES ('~/Library/Application Support/VSCodium');
INSERT INTO file (role, pattern) VALUES
    ('cache', '~/Library/Application Support/VSCodium/CachedData'),
    ('cache', '~/Library/Application Support/VSCodium/logs'),
    ('data', '~/.vscode-oss');
INSERT INTO apps (name, bundle_id) VALUES ('Cursor', 'com.todesktop.230313mzl4w4u92');
INSERT INTO electron VALUES ('~/Library/Application Support/Cursor');
INSERT INTO file (role, pattern) VALUES
    ('cache', '~/Library/Application Support/Cursor/CachedData'),
    ('cache', '~/Library/Application Support/Cursor/logs'),
    ('data', '~/.cursor');
INSERT INTO apps (name, bundle_id) VALUES ('Windsurf', 'com.exafunction.windsurf');
INSERT INTO electron VALUES ('~/Library/Application Support/Windsurf');

-- Other editors.
INSERT INTO apps (name, bundle_id) VALUES ('Zed', 'dev.zed.Zed');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/Zed'),
    ('data', '~/.config/zed'),
    ('cache', '~/Library/Caches/Zed'),
    ('app', '~/Library/Logs/Zed');
INSERT INTO apps (name, bundle_id) VALUES ('Zed Preview', 'dev.zed.Zed-Preview');
INSERT INTO apps (name, bundle_id) VALUES ('Sublime Text', 'com.sublimetext.4');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/Sublime Text'),
    ('cache', '~/Library/Caches/Sublime Text');
INSERT INTO apps (name, bundle_id) VALUES ('Sublime Text 3', 'com.sublimetext.3');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Sublime Text 3');
INSERT INTO apps (name, bundle_id) VALUES ('Sublime Merge', 'com.sublimemerge');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/Sublime Merge'),
    ('cache', '~/Library/Caches/Sublime Merge');
INSERT INTO apps (name, bundle_id) VALUES ('BBEdit', 'com.barebones.bbedit');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/BBEdit');
INSERT INTO apps (name, bundle_id) VALUES ('TextMate', 'com.macromates.TextMate');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/TextMate');
INSERT INTO apps (name, bundle_id) VALUES ('CotEditor', 'com.coteditor.CotEditor');
INSERT INTO apps (name, bundle_id) VALUES ('Nova', 'com.panic.Nova');
INSERT INTO apps (name, bundle_id) VALUES ('Coda 2', 'com.panic.Coda2');
INSERT INTO apps (name, bundle_id) VALUES ('MacVim', 'org.vim.MacVim');
INSERT INTO apps (name, bundle_id) VALUES ('Emacs', 'org.gnu.Emacs');
INSERT INTO file (role, pattern) VALUES ('data', '~/.emacs.d');
INSERT INTO apps (name, bundle_id) VALUES ('Atom', 'com.github.atom');
INSERT INTO electron VALUES ('~/Library/Application Support/Atom');
INSERT INTO file (role, pattern) VALUES ('data', '~/.atom');
INSERT INTO apps (name, bundle_id) VALUES ('CodeRunner', 'com.krill.CodeRunner');
INSERT INTO apps (name, bundle_id) VALUES ('Visual Studio', 'com.microsoft.visual-studio');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/VisualStudio'),
    ('cache', '~/Library/Caches/VisualStudio'),
    ('app', '~/Library/Logs/VisualStudio');
INSERT INTO apps (name, bundle_id) VALUES ('Eclipse', 'org.eclipse.platform.ide');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/.eclipse'),
    ('data', '~/.p2');
INSERT INTO apps (name, bundle_id) VALUES ('RStudio', 'com.rstudio.desktop');
INSERT INTO apps (name, bundle_id) VALUES ('Qt Creator', 'org.qt-project.qtcreator');
INSERT INTO apps (name, bundle_id) VALUES ('Arduino IDE', 'cc.arduino.IDE2');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/.arduinoIDE'),
    ('data', '~/Library/Arduino15');
INSERT INTO apps (name, bundle_id) VALUES ('Dash', 'com.kapeli.dashdoc');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Dash');

-- Terminals.
INSERT INTO apps (name, bundle_id) VALUES ('iTerm', 'com.googlecode.iterm2');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/iTerm2');
INSERT INTO apps (name, bundle_id) VALUES ('Warp', 'dev.warp.Warp-Stable');
INSERT INTO file (role, pattern) VALUES ('data', '~/.warp');
INSERT INTO apps (name, bundle_id) VALUES ('kitty', 'net.kovidgoyal.kitty');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/.config/kitty'),
    ('cache', '~/Library/Caches/kitty');
INSERT INTO apps (name, bundle_id) VALUES ('Alacritty', 'org.alacritty');
INSERT INTO file (role, pattern) VALUES ('data', '~/.config/alacritty');
INSERT INTO apps (name, bundle_id) VALUES ('WezTerm', 'com.github.wez.wezterm');
INSERT INTO file (role, pattern) VALUES ('data', '~/.config/wezterm');
INSERT INTO apps (name, bundle_id) VALUES ('Ghostty', 'com.mitchellh.ghostty');
INSERT INTO file (role, pattern) VALUES ('data', '~/.config/ghostty');
INSERT INTO apps (name, bundle_id) VALUES ('Hyper', 'co.zeit.hyper');
INSERT INTO electron VALUES ('~/Library/Application Support/Hyper');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/.hyper.js'),
    ('data', '~/.hyper_plugins');

-- Version control and comparison.
INSERT INTO apps (name, bundle_id) VALUES ('GitHub Desktop', 'com.github.GitHubClient');
INSERT INTO electron VALUES ('~/Library/Application Support/GitHub Desktop');
INSERT INTO apps (name, bundle_id) VALUES ('Sourcetree', 'com.torusknot.SourceTreeNotMAS');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/SourceTree');
INSERT INTO apps (name, bundle_id) VALUES ('Tower', 'com.fournova.Tower3');
INSERT INTO apps (name, bundle_id) VALUES ('Fork', 'com.DanPristupov.Fork');
INSERT INTO apps (name, bundle_id) VALUES ('GitKraken', 'com.axosoft.gitkraken');
INSERT INTO electron VALUES ('~/Library/Application Support/GitKraken');
INSERT INTO file (role, pattern) VALUES ('data', '~/.gitkraken');
INSERT INTO apps (name, bundle_id) VALUES ('Beyond Compare', 'com.ScooterSoftware.BeyondCompare');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Beyond Compare');

-- API, network and database clients.
INSERT INTO apps (name, bundle_id) VALUES ('Postman', 'com.postmanlabs.mac');
INSERT INTO electron VALUES ('~/Library/Application Support/Postman');
INSERT INTO apps (name, bundle_id) VALUES ('Insomnia', 'com.insomnia.app');
INSERT INTO electron VALUES ('~/Library/Application Support/Insomnia');
INSERT INTO apps (name, bundle_id) VALUES ('Paw', 'com.luckymarmot.Paw');
INSERT INTO apps (name, bundle_id) VALUES ('Charles', 'com.xk72.Charles');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Charles');
INSERT INTO apps (name, bundle_id) VALUES ('Proxyman', 'com.proxyman.NSProxy');
INSERT INTO apps (name, bundle_id) VALUES ('Wireshark', 'org.wireshark.Wireshark');
INSERT INTO file (role, pattern) VALUES ('data', '~/.config/wireshark');
INSERT INTO apps (name, bundle_id) VALUES ('TablePlus', 'com.tinyapp.TablePlus');
INSERT INTO apps (name, bundle_id) VALUES ('Sequel Ace', 'com.sequel-ace.sequel-ace');
INSERT INTO apps (name, bundle_id) VALUES ('Sequel Pro', 'com.sequelpro.SequelPro');
INSERT INTO apps (name, bundle_id) VALUES ('DBeaver', 'org.jkiss.dbeaver.core.product');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/DBeaverData');
INSERT INTO apps (name, bundle_id) VALUES ('MongoDB Compass', 'com.mongodb.compass');
INSERT INTO electron VALUES ('~/Library/Application Support/MongoDB Compass');
INSERT INTO apps (name, bundle_id) VALUES ('Postico', 'at.eggerapps.Postico');
INSERT INTO apps (name, bundle_id) VALUES ('Postico 2', 'at.eggerapps.Postico2');
INSERT INTO apps (name, bundle_id) VALUES ('pgAdmin 4', 'org.pgadmin.pgadmin4');
INSERT INTO file (role, pattern) VALUES ('data', '~/.pgadmin');
-- Postgres.app keeps its servers' databases in its data folder.
INSERT INTO apps (name, bundle_id) VALUES ('Postgres', 'com.postgresapp.Postgres2');
INSERT INTO file (role, pattern) VALUES ('data', '~/Library/Application Support/Postgres');
INSERT INTO apps (name, bundle_id) VALUES ('DB Browser for SQLite', 'net.sourceforge.sqlitebrowser');

-- Containers. Docker's and OrbStack's data hold the user's images, volumes and machines.
INSERT INTO apps (name, bundle_id) VALUES ('Docker', 'com.docker.docker');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/.docker'),
    ('data', '~/Library/Group Containers/group.com.docker'),
    ('data', '~/Library/Application Support/Docker Desktop'),
    ('app', '/Library/LaunchDaemons/com.docker.vmnetd.plist'),
    ('app', '/Library/PrivilegedHelperTools/com.docker.vmnetd'),
    ('app', '/Library/LaunchDaemons/com.docker.socket.plist'),
    ('app', '/Library/PrivilegedHelperTools/com.docker.socket');
INSERT INTO apps (name, bundle_id) VALUES ('OrbStack', 'dev.kdrag0n.MacVirt');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/.orbstack'),
    ('data', '~/Library/Group Containers/HUAQ24HBR6.dev.orbstack');
INSERT INTO apps (name, bundle_id) VALUES ('Rancher Desktop', 'io.rancherdesktop.app');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Application Support/rancher-desktop'),
    ('data', '~/.rd'),
    ('cache', '~/Library/Caches/rancher-desktop'),
    ('app', '~/Library/Logs/rancher-desktop');

-- Apple's developer applications. Xcode's folder of the Library holds the user's archives
-- and device data besides its caches, and its simulators' runtimes are installed for the whole
-- Mac; the caches it rebuilds are the developer-tools scanner's to offer.
INSERT INTO apps (name, bundle_id) VALUES ('Xcode', 'com.apple.dt.Xcode');
INSERT INTO file (role, pattern) VALUES
    ('data', '~/Library/Developer/Xcode'),
    ('data', '~/Library/Developer/CoreSimulator'),
    ('data', '/Library/Developer/CoreSimulator');
INSERT INTO apps (name, bundle_id) VALUES
    ('SF Symbols', 'com.apple.SFSymbols'),
    ('TestFlight', 'com.apple.TestFlight'),
    ('Transporter', 'com.apple.TransporterApp'),
    ('Apple Configurator', 'com.apple.configurator.ui');
INSERT INTO apps (name, bundle_id) VALUES ('Xcodes', 'com.robotsandpencils.XcodesApp');

-- Inspecting files and packages.
INSERT INTO apps (name, bundle_id) VALUES ('Hex Fiend', 'com.ridiculousfish.HexFiend');
INSERT INTO apps (name, bundle_id) VALUES ('Suspicious Package', 'com.mothersruin.SuspiciousPackageApp');
INSERT INTO apps (name, bundle_id) VALUES ('Pacifist', 'com.charlessoft.pacifist');
INSERT INTO apps (name, bundle_id) VALUES ('Platypus', 'org.sveinbjorn.Platypus');

-- Python's installer puts IDLE and the script launcher in a folder of /Applications named
-- after the release.
INSERT INTO apps (name, bundle_id) VALUES
    ('IDLE', 'org.python.IDLE'),
    ('Python Launcher', 'org.python.PythonLauncher');
INSERT INTO suite (name) VALUES ('Python');
INSERT INTO suite_member (suite, bundle_id, is_main) VALUES
    ('Python', 'org.python.IDLE', 1),
    ('Python', 'org.python.PythonLauncher', 0);
