// An application linked from the home's applications folder into a mount that stopped answering,
// beside the applications on the home's own disk: the uninstaller's list, the junk scan and large
// files end and name the disk they passed over.
//
// Junk, the uninstaller, privacy and the settings while the applications folder, the home's
// Library (junk's places, the privacy store and the places the Full Disk Access probe reads) and
// the configuration folder sit on mounts that answered the scans and then stopped, as a network
// home whose server went away: the sections are opened and used, settings are changed, a toast's
// Trash button is pressed, the GUI thread asks the mounts nothing, the window goes on drawing,
// icons of places that answer are shown, and the program quits.
#include <QQuickWindow>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "WindowFixture.h"
#include "app/kit/theme/FileIcon.h"
#include "app/kit/theme/IconCache.h"
#include "app/sections/BuiltSections.h"
#include "app/sections/junk/JunkSection.h"
#include "app/sections/largefiles/LargeFilesSection.h"
#include "app/sections/privacy/PrivacySection.h"
#include "app/sections/uninstaller/UninstallerSection.h"
#include "engine/privacy/TCCDatabase.h"
#include "engine/privacy/TCCFixture.h"
#include "support/IconReadsEnd.h"
#include "support/MacTree.h"
#include "support/StalledMount.h"

namespace {

using namespace lumora;
using namespace lumora::app;
using namespace lumora::app::testing;
using lumora::testing::MacTree;
using lumora::testing::StalledMount;

constexpr int imageReady = 1;  // Image.Ready

// The image item below `item` whose source passes `test`.
QQuickItem* imageBelow(QQuickItem* item, const std::function<bool(const QString&)>& test) {
    if (!item) return nullptr;
    if (test(item->property("source").toUrl().toString())) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = imageBelow(child, test)) return found;
    return nullptr;
}

// The image item below `item` that shows `path`'s icon.
QQuickItem* iconOf(QQuickItem* item, const QString& path) {
    const QString source = QUrl(fileIconSource(path)).toString();
    return imageBelow(item, [&](const QString& shown) { return shown == source; });
}

// The image item below `item` that shows the icon of something inside `folder`.
QQuickItem* iconInside(QQuickItem* item, const QString& folder) {
    const QString prefix = QUrl(fileIconSource(folder + "/")).toString();
    return imageBelow(item, [&](const QString& shown) { return shown.startsWith(prefix); });
}

bool shown(QQuickItem* icon) {
    return icon && icon->property("status").toInt() == imageReady;
}

class StalledSections : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // An application that no list shows before the mounts stop: its icon is read only
        // then. Privacy lists it under accessibility.
        MacTree mac(sample() + "/root", sample() + "/home");
        mac.app(MacTree::system, "Applications/Notes Keeper.app")
            .id("com.acme.noteskeeper")
            .name("Notes Keeper")
            .version("2.1")
            .executable("Notes Keeper", 4096);
        engine::SQLiteDatabase tcc(engine::TCCDatabase::userDatabase(sample() + "/home"),
                                   std::nullopt, true);
        lumora::testing::insertTCCRows(tcc, lumora::testing::TCCSchema::current,
                                       {lumora::testing::TCCRow{}
                                            .service("kTCCServiceAccessibility")
                                            .client("com.acme.noteskeeper")});
    }

    // Serves the sample's folder from a mount that answers until told to stop.
    std::unique_ptr<StalledMount> mountOver(const std::string& relative) {
        const std::string folder = sample() + "/" + relative;
        const std::string served = tree.path("served/" + std::to_string(++served_));
        std::filesystem::create_directories(std::filesystem::path(served).parent_path());
        std::filesystem::rename(folder, served);
        std::filesystem::create_directory(folder);
        return std::make_unique<StalledMount>(folder, served);
    }

    // Frames drawn after `step`: the window keeps drawing.
    bool drawsAfter(const std::function<void()>& step) {
        QQuickWindow* window = app->window();
        int frames = 0;
        auto drawing = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            ++frames;
            window->update();
        });
        step();
        window->update();
        const bool drew = waitUntil([&] { return frames >= 3; });
        QObject::disconnect(drawing);
        return drew;
    }

  private:
    int served_ = 0;
};

TEST_F(StalledSections, JunkTheUninstallerAndPrivacyOnMountsThatStoppedAnswering) {
    std::unique_ptr<StalledMount> applications = mountOver("root/Applications");
    if (!applications->error().empty()) GTEST_SKIP() << applications->error();
    std::unique_ptr<StalledMount> library = mountOver("home/Library");
    ASSERT_TRUE(library->error().empty()) << library->error();
    std::filesystem::create_directories(sample() + "/home/.config");
    std::unique_ptr<StalledMount> config = mountOver("home/.config");
    ASSERT_TRUE(config->error().empty()) << config->error();
    home = sample() + "/home";  // the home the Full Disk Access probe reads
    start(builtSections());
    const QString notes = QString::fromStdString(sample() + "/root/Applications/Notes Keeper.app");
    const QString telegram = QString::fromStdString(sample() + "/home/Applications/Telegram.app");
    const QString logFolder = QString::fromStdString(sample() + "/home/Library/Logs");

    // The scans, while the mounts answer.
    JunkModel* junk = junkModel(*app->model());
    click(find("sidebar.junk"));
    click(find("intro.start"));
    ASSERT_TRUE(waitUntil([&] { return junk->currentPhase() == JunkModel::Phase::results; }))
        << junk->phaseName().toStdString();
    PrivacyModel* privacy = privacyModel(*app->model());
    click(find("sidebar.privacy"));
    click(find("intro.start"));
    ASSERT_TRUE(waitUntil([&] { return privacy->currentPhase() == PrivacyModel::Phase::list; }))
        << privacy->phaseName().toStdString();
    // The mounts stop once the uninstaller has measured the last application, before its list
    // is shown.
    UninstallerModel* uninstaller = uninstallerModel(*app->model());
    click(find("sidebar.uninstaller"));
    QObject::connect(
        uninstaller, &UninstallerModel::progressChanged, uninstaller,
        [&] {
            if (uninstaller->loadedCount() < static_cast<int>(uninstaller->apps().size())) return;
            applications->stopAnswering(::gettid());
            library->stopAnswering(::gettid());
            config->stopAnswering(::gettid());
        },
        Qt::DirectConnection);
    click(find("intro.start"));
    ASSERT_TRUE(waitUntil([&] {
        return uninstaller->currentPhase() == UninstallerModel::Phase::list;
    })) << uninstaller->phaseName().toStdString();

    // The uninstaller's list: the stopped mount's application waits for its icon, the home's
    // shows its own; an application chosen.
    ASSERT_TRUE(waitUntil([&] { return find("uninstaller.app.Notes Keeper"); }));
    EXPECT_TRUE(waitUntil([&] { return shown(iconOf(find("uninstaller.list"), telegram)); }));
    EXPECT_FALSE(shown(iconOf(find("uninstaller.list"), notes)));
    EXPECT_TRUE(drawsAfter([&] { click(find("uninstaller.app.Telegram")); }));
    EXPECT_TRUE(waitUntil([&] {
        return uninstaller->focusedID() && *uninstaller->focusedID() == telegram.toStdString();
    }));
    save("window-stalled-uninstaller");

    // Junk's leftovers, among them the logs of a removed application, on the stopped mount.
    EXPECT_TRUE(drawsAfter([&] { click(find("sidebar.junk")); }));
    EXPECT_TRUE(drawsAfter([&] { click(find("junk.category.leftovers")); }));
    EXPECT_TRUE(waitUntil([&] { return iconInside(find("junk.list"), logFolder); }));
    EXPECT_FALSE(shown(iconInside(find("junk.list"), logFolder)));
    save("window-stalled-junk-leftovers");

    // Privacy's accessibility, where the application waiting for its icon is listed.
    EXPECT_TRUE(drawsAfter([&] { click(find("sidebar.privacy")); }));
    EXPECT_TRUE(drawsAfter([&] { click(find("privacy.category.accessibility")); }));
    EXPECT_TRUE(waitUntil([&] { return iconOf(app->window()->contentItem(), notes) != nullptr; }));
    save("window-stalled-privacy");

    // Back and forth again: every view opens and draws.
    for (const char* section :
         {"sidebar.uninstaller", "sidebar.junk", "sidebar.privacy", "sidebar.settings"})
        EXPECT_TRUE(drawsAfter([&] { click(find(section)); })) << section;

    // Scans started again: privacy asks whether its store can be read, the uninstaller whether
    // the program holds Full Disk Access; the answers wait with the mount.
    EXPECT_TRUE(drawsAfter([&] { click(find("sidebar.privacy")); }));
    privacy->resetToIntro();
    ASSERT_TRUE(waitUntil([&] { return find("intro.start"); }));
    EXPECT_TRUE(drawsAfter([&] { click(find("intro.start")); }));
    EXPECT_TRUE(drawsAfter([&] { click(find("sidebar.uninstaller")); }));
    uninstaller->resetToIntro();
    ASSERT_TRUE(waitUntil([&] { return find("intro.start"); }));
    EXPECT_TRUE(drawsAfter([&] { click(find("intro.start")); }));
    EXPECT_TRUE(drawsAfter([&] { click(find("sidebar.settings")); }));

    // Settings changed, in the configuration folder that stopped answering: a switch flipped and
    // a tab chosen, each stored; the values are read back at once.
    AppModel* settings = app->model();
    ASSERT_TRUE(waitUntil([&] { return find("settings.sound") != nullptr; }));
    const bool sound = settings->soundEnabled();
    EXPECT_TRUE(drawsAfter([&] { click(find("settings.sound")); }));
    EXPECT_TRUE(waitUntil([&] { return settings->soundEnabled() != sound; }));
    EXPECT_TRUE(drawsAfter([&] { click(find("settings.tab.about")); }));
    EXPECT_TRUE(drawsAfter([&] { click(find("settings.tab.general")); }));
    EXPECT_TRUE(drawsAfter([&] { click(find("settings.sound")); }));
    EXPECT_TRUE(waitUntil([&] { return settings->soundEnabled() == sound; }));

    // A removal's toast whose items went from the stopped Library: its Trash button looks for
    // their Trash off the GUI thread.
    app->model()->showToast("Перемещено в Корзину · 1\u00a0КБ", ToastKind::done,
                            {logFolder.toStdString()});
    ASSERT_TRUE(waitUntil([&] { return find("toast.trash") != nullptr; }));
    EXPECT_TRUE(drawsAfter([&] { click(find("toast.trash")); }));
    EXPECT_TRUE(drawsAfter([&] { click(find("sidebar.junk")); }));

    // The GUI thread asked no mount anything; some thread of ours waits on each.
    EXPECT_EQ(applications->sparedAsked(), 0);
    EXPECT_EQ(library->sparedAsked(), 0) << library->unansweredText();
    EXPECT_EQ(config->sparedAsked(), 0) << config->unansweredText();
    EXPECT_GE(applications->waiting(), 1);
    EXPECT_GE(library->waiting(), 1);
    EXPECT_GE(config->waiting(), 1);

    // The program quits without waiting on what the mounts hold: the settings' write held there
    // too is waited for only its grace.
    EXPECT_FALSE(app->close(100));
    EXPECT_FALSE(applications->gaveUp());
    EXPECT_FALSE(library->gaveUp());
    EXPECT_FALSE(config->gaveUp());
    applications.reset();
    library.reset();
    config.reset();
    // Their end fails the stuck reads, which must end before the test's process.
    EXPECT_TRUE(lumora::testing::iconReadsEnd());
    app.reset();
}

// The item's text while it is shown; empty otherwise.
QString shownText(QQuickItem* item) {
    return item && item->isVisible() ? item->property("text").toString() : QString();
}

TEST_F(StalledSections, AnApplicationLinkedIntoAStoppedMountIsPassedOverAndItsDiskNamed) {
    MacTree mac(sample() + "/root", sample() + "/home");
    mac.app(MacTree::home, "Remote/alpha/Uzak.app").id("com.acme.uzak").name("Uzak");
    std::unique_ptr<StalledMount> remote = mountOver("home/Remote");
    if (!remote->error().empty()) GTEST_SKIP() << remote->error();
    std::filesystem::create_directory_symlink(sample() + "/home/Remote/alpha/Uzak.app",
                                              sample() + "/home/Applications/Uzak.app");
    remote->stopAnswering(::gettid());
    start(builtSections());
    const QString named = QStringLiteral("Диск не отвечает, пропущено: ~/Remote");

    // The uninstaller lists the home's own applications and names the disk.
    UninstallerModel* uninstaller = uninstallerModel(*app->model());
    click(find("sidebar.uninstaller"));
    click(find("intro.start"));
    ASSERT_TRUE(waitUntil([&] {
        return uninstaller->currentPhase() == UninstallerModel::Phase::list;
    })) << uninstaller->phaseName().toStdString();
    EXPECT_TRUE(waitUntil([&] { return find("uninstaller.app.Telegram") != nullptr; }));
    EXPECT_FALSE(find("uninstaller.app.Uzak"));
    EXPECT_TRUE(waitUntil([&] {
        return shownText(find("uninstaller.notice.notAnswering")) == named;
    })) << shownText(find("uninstaller.notice.notAnswering")).toStdString();
    save("window-stalled-link-uninstaller");

    // The junk scan ends with its results and names the disk.
    JunkModel* junk = junkModel(*app->model());
    click(find("sidebar.junk"));
    click(find("intro.start"));
    ASSERT_TRUE(waitUntil([&] { return junk->currentPhase() == JunkModel::Phase::results; }))
        << junk->phaseName().toStdString();
    EXPECT_TRUE(waitUntil([&] { return shownText(find("junk.notice.notAnswering")) == named; }))
        << shownText(find("junk.notice.notAnswering")).toStdString();
    save("window-stalled-link-junk");

    // Large files walks the home to its end and names the disk.
    LargeFilesModel* large = largeFilesModel(*app->model());
    click(find("sidebar.largeFiles"));
    click(find("intro.start"));
    ASSERT_TRUE(waitUntil([&] {
        return large->currentPhase() == LargeFilesModel::Phase::results && !large->refining();
    }));
    EXPECT_TRUE(waitUntil([&] { return shownText(find("largeFiles.notAnswering")) == named; }))
        << shownText(find("largeFiles.notAnswering")).toStdString();
    save("window-stalled-link-largefiles");

    EXPECT_EQ(remote->sparedAsked(), 0) << remote->unansweredText();
    app->close(100);  // what the mount holds is not waited for
    remote.reset();
    EXPECT_TRUE(lumora::testing::iconReadsEnd());
    app.reset();
}

}  // namespace
