// The sidebar: its rows and selection, the test-mode badge, the free-space card and what it
// feeds the water.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantMap>

#include "shell/ShellFixture.h"
#include "app/shell/sidebar/SidebarModel.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using lumora::kit::Volume;

class SidebarModelTest : public ShellFixture {
  protected:
    SidebarModel& sidebar() {
        if (!sidebar_)
            sidebar_ = std::make_unique<SidebarModel>(model(), [this] { return volumes; });
        return *sidebar_;
    }
    std::vector<Volume> volumes;
    std::unique_ptr<SidebarModel> sidebar_;
};

TEST_F(SidebarModelTest, FiveSectionRowsWithTheirTitlesSymbolsAndIdentifiers) {
    std::vector<std::vector<QString>> rows;
    for (const QVariant& row : sidebar().rows()) {
        QVariantMap map = row.toMap();
        rows.push_back({map["section"].toString(), map["title"].toString(),
                        map["symbol"].toString(), map["objectName"].toString()});
    }
    const std::vector<std::vector<QString>> expected = {
        {"junk", "Сборка мусора", "washer", "sidebar.junk"},
        {"largeFiles", "Большие файлы", "doc.text.magnifyingglass", "sidebar.largeFiles"},
        {"uninstaller", "Деинсталлятор", "square.grid.2x2", "sidebar.uninstaller"},
        {"disk", "Хранилище", "internaldrive", "sidebar.disk"},
        {"privacy", "Приватность", "hand.raised.fill", "sidebar.privacy"},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(SidebarModelTest, SelectionFollowsTheSectionAndSettingsTurnsTheGear) {
    SidebarModel& s = sidebar();
    QSignalSpy changes(&s, &SidebarModel::sectionChanged);
    EXPECT_TRUE(s.isSelected("junk"));
    s.select("junk");  // the current section again: ignored, no tap
    EXPECT_EQ(sound->taps, 0);
    EXPECT_EQ(changes.count(), 0);

    s.select("disk");
    EXPECT_TRUE(s.isSelected("disk"));
    EXPECT_FALSE(s.isSelected("junk"));
    EXPECT_EQ(s.gearTurn(), 0);
    s.select("settings");
    EXPECT_TRUE(s.settingsSelected());
    EXPECT_EQ(s.gearTurn(), 90);
    for (AppSection row : SidebarModel::rowSections())
        EXPECT_FALSE(s.isSelected(QString::fromUtf8(rawValue(row).data())));
    s.select("nonsense");
    EXPECT_EQ(model().section(), AppSection::settings);
    EXPECT_EQ(sound->taps, 2);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(SidebarModelTest, TheTestModeBadgeShowsOnlyInTestMode) {
    EXPECT_TRUE(sidebar().badges().isEmpty());
    sidebar_.reset();
    model_.reset();
    sandbox = Sandbox{"/tmp/s/home", "/tmp/s/root"};
    EXPECT_EQ(sidebar().badges(), QStringList{"devMode"});
}

TEST_F(SidebarModelTest, TheFreeSpaceCardShowsTheStartupVolume) {
    Volume other{"/media/usb/", "USB", 8'000'000'000, 1'000'000'000};
    Volume startup{"/", "Macintosh HD", 500'000'000'000, 120'000'000'000, true, true};
    struct Case {
        std::vector<Volume> mounted;
        bool card;
        QString name, text;
        double fraction;
    };
    Volume empty = startup, overfull = startup;
    empty.totalBytes = 0;
    empty.availableBytes = 0;
    overfull.availableBytes = overfull.totalBytes + 1;
    const std::vector<Case> cases = {
        {{}, false, "", "", 0},
        {{other}, false, "", "", 0},
        {{other, startup}, true, "Macintosh HD", "Свободно 120 ГБ из 500 ГБ", 0.76},
        {{empty}, true, "Macintosh HD", "Свободно — из —", 0},
        {{overfull}, true, "Macintosh HD", "Свободно 500 ГБ из 500 ГБ", 0},
    };
    SidebarModel& s = sidebar();
    for (const Case& c : cases) {
        volumes = c.mounted;
        s.readStartupVolume();
        EXPECT_EQ(s.hasVolume(), c.card);
        EXPECT_EQ(s.volumeName(), c.name);
        EXPECT_EQ(s.freeSpaceText(), c.text);
        EXPECT_DOUBLE_EQ(s.usedFraction(), c.fraction);
    }
}

TEST_F(SidebarModelTest, TheVolumeIsReadWhenShownAndNotWatched) {
    SidebarModel& s = sidebar();
    volumes = {Volume{"/", "Disk", 100'000'000'000, 50'000'000'000, true, true}};
    QSignalSpy changes(&s, &SidebarModel::volumeChanged);
    s.readStartupVolume();
    volumes[0].availableBytes = 10'000'000'000;
    EXPECT_EQ(s.freeSpaceText(), "Свободно 50 ГБ из 100 ГБ");
    s.readStartupVolume();  // shown again
    s.readStartupVolume();
    EXPECT_EQ(s.freeSpaceText(), "Свободно 10 ГБ из 100 ГБ");
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(SidebarModelTest, TheWaterRestsOnceBelowAListThatLiesLowEnough) {
    SidebarModel& s = sidebar();
    QSignalSpy changes(&s, &SidebarModel::waterRestLevelChanged);
    s.listBottomMoved(60);
    s.listBottomMoved(100);
    EXPECT_LT(s.waterRestLevel(), 0);
    s.listBottomMoved(100.5);
    EXPECT_DOUBLE_EQ(s.waterRestLevel(), 192.5);
    s.listBottomMoved(300);
    EXPECT_DOUBLE_EQ(s.waterRestLevel(), 192.5);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(SidebarModelTest, TheWaterBoilsWhileBusyAndTheSensorIsWantedOnlyActiveWithARunningHelper) {
    SidebarModel& s = sidebar();
    EXPECT_FALSE(s.boiling());
    sections.at(AppSection::privacy)->setBusy(true);
    EXPECT_TRUE(s.boiling());
    sections.at(AppSection::privacy)->setBusy(false);
    EXPECT_FALSE(s.boiling());

    struct Case {
        bool active;
        HelperService::State state;
        bool wanted;
    };
    const std::vector<Case> cases = {
        {true, HelperService::State::notRegistered, false},
        {true, HelperService::State::enabled, true},
        {false, HelperService::State::enabled, false},
        {true, HelperService::State::enabled, true},
        {true, HelperService::State::requiresApproval, false},
        {true, HelperService::State::notFound, false},
    };
    QSignalSpy changes(&s, &SidebarModel::motionWantedChanged);
    for (const Case& c : cases) {
        helperService->setState(c.state);
        model().helper().syncStatus();
        if (c.active)
            model().applicationBecameActive();
        else
            model().applicationResignedActive();
        EXPECT_EQ(s.motionWanted(), c.wanted);
    }
    EXPECT_EQ(changes.count(), 4);
}

}  // namespace
