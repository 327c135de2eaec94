// The settings view offscreen over the shell's fakes: the general tab's updates section as the
// shipped build on this system shows it (the rules row alone) and with an updater too, driven by
// its controls. Pictures of both are saved.
#include <gtest/gtest.h>

#include <functional>

#include "SettingsFixture.h"
#include "app/shell/updates/RulesUpdates.h"
#include "sections/SectionWindow.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

// Drives the settings view with synthetic clicks, pointer moves and keys, then reads the outcome
// from the app model, the fakes and the QML items. A test first picks its services with
// withRulesService() and withUpdater(), then calls window(), which builds the view over the
// settings model on first use. Before a test checks that a row is absent, it waits for one that
// must be there, since a view still loading would pass as well.
class SettingsViewTest : public SettingsFixture {
  protected:
    // The window goes first because its view is bound to the settings model, and the model goes
    // before the wait for background work. The base destructor then repeats the last two steps,
    // where the reset finds an empty pointer and does nothing.
    ~SettingsViewTest() override {
        window_.reset();
        settingsModel_.reset();
        finishBackgroundWork();
    }
    // Has to come before the app model is made, because the environment is put together at that
    // moment. The check answers with an empty outcome and uses no network, and the last check is
    // dated at the test clock's present time.
    void withRulesService() {
        rules =
            RulesConfiguration{"https://api.example", lumora::engine::RulesStore("/nowhere", {})};
        rulesCheck = [](const RulesConfiguration&, const lumora::engine::Database&) {
            return lumora::engine::RulesUpdater::Outcome{};
        };
        store->set("rulesChecked", SettingDate{clock->now()});
    }
    // The first call also makes the settings model, and the app model if there is none yet, so
    // services set up after it come too late.
    SectionWindow& window() {
        if (!window_) {
            window_ = std::make_unique<SectionWindow>(
                SectionWindow::Section{"Settings", "SettingsModel", "settings", "settings",
                                       "settings"},
                settingsModel(), "SettingsView { anchors.fill: parent; model: window.settings }");
        }
        return *window_;
    }
    // Scrolls the body to its foot, where the updates section is.
    void scrollToFoot() {
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // with the body unscrolled.
        QQuickItem* body = window().find("settings.body");
        ASSERT_TRUE(body);
        ASSERT_TRUE(window().waitUntilEased());  // the body's height known
        // The furthest scroll position is the content's height less the visible height: 900 over
        // 600 gives 300. Content of 500 would give -100, which is held at 0 below.
        const double foot = body->property("contentHeight").toDouble() - body->height();
        body->setProperty("contentY", std::max(0.0, foot));
    }
    // The first item at or below `item` with a hover layer's state.
    static QQuickItem* hoverLayer(QQuickItem* item) {
        // isValid() asks whether the property exists, not whether it is true, so a layer that is
        // not hovered is found too. The search goes depth first and gives null when no item has
        // the property.
        if (item->property("hovering").isValid()) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = hoverLayer(child)) return found;
        return nullptr;
    }
    std::unique_ptr<SectionWindow> window_;
};

TEST_F(SettingsViewTest, TheShippedBuildShowsTheRulesRowAloneAndItsSwitchStopsTheLoop) {
    withRulesService();
    RulesUpdates& rulesUpdates = model().rulesUpdates();
    rulesUpdates.start();
    ASSERT_TRUE(rulesUpdates.isRunning());
    SectionWindow& w = window();
    // The rules row shows that the section has loaded; the two null checks below would prove
    // nothing before that.
    ASSERT_TRUE(w.waitUntil([&] { return w.find("settings.updates.rules") != nullptr; }));
    EXPECT_EQ(w.find("settings.updates.check"), nullptr);
    EXPECT_EQ(w.find("settings.updates.checkNow"), nullptr);
    scrollToFoot();
    w.save("updates-rules");

    ASSERT_TRUE(w.click("settings.updates.rules"));
    // One click has to clear the setting and also stop the loop started above, not merely keep it
    // from starting next time.
    EXPECT_FALSE(rulesUpdates.isEnabled());
    EXPECT_FALSE(rulesUpdates.isRunning());
    EXPECT_EQ(hearing->cues, std::vector<SoundCue>{SoundCue::click});
}

TEST_F(SettingsViewTest, WithAnUpdaterTheSectionOffersTheCheckAndItsSwitches) {
    withRulesService();
    // The pointer in updater stays null until the app model has called this factory, so it is read
    // only after window() has built the models.
    withUpdater();
    SectionWindow& w = window();
    ASSERT_TRUE(w.waitUntil([&] { return w.find("settings.updates.checkNow") != nullptr; }));
    for (const char* id : {"settings.updates.check", "settings.updates.install"})
        EXPECT_TRUE(w.find(id)) << id;
    scrollToFoot();
    w.save("updates-all");
    // Two clicks must give two requests: the button stays usable after the first one.
    ASSERT_TRUE(w.click("settings.updates.checkNow"));
    ASSERT_TRUE(w.click("settings.updates.checkNow"));
    EXPECT_EQ(updater->checkRequests, 2);
    ASSERT_TRUE(w.click("settings.updates.install"));
    // The fake starts with downloads off, so true can come only from the click on the install
    // switch.
    EXPECT_TRUE(updater->downloads);
}

TEST_F(SettingsViewTest, NeitherUpdaterNorRulesServiceLeavesTheSectionOut) {
    SectionWindow& w = window();
    ASSERT_TRUE(w.waitUntil([&] { return w.find("settings.sound") != nullptr; }));
    // The wait for the sound row and for the easing gives an updates section time to appear, if
    // there were one.
    ASSERT_TRUE(w.waitUntilEased());
    EXPECT_EQ(w.find("settings.updates"), nullptr);
    EXPECT_EQ(w.find("settings.updates.rules"), nullptr);
    EXPECT_EQ(w.find("settings.updates.check"), nullptr);
}

// Each switch and segment of the general tab sets the value it asks for.
TEST_F(SettingsViewTest, EverySwitchAndSegmentSetsWhatItAsksFor) {
    SectionWindow& w = window();
    ASSERT_TRUE(w.waitUntil([&] { return w.find("settings.sound") != nullptr; }));
    ASSERT_TRUE(w.waitUntilEased());
    using lumora::engine::RemovalMode;
    // Order matters in this table. With nothing stored, junk starts at deletion and the other mode
    // at trash, so each click asks for the value not in force. Starting with
    // settings.junkRemoval.0 would pass even if the click did nothing.
    struct Segment {
        const char* name;
        std::function<RemovalMode()> value;
        RemovalMode wanted;
    } segments[] = {
        {"settings.junkRemoval.1", [&] { return model().junkRemoval(); }, RemovalMode::trash},
        {"settings.junkRemoval.0", [&] { return model().junkRemoval(); }, RemovalMode::deletion},
        {"settings.otherRemoval.0", [&] { return model().otherRemoval(); }, RemovalMode::deletion},
        {"settings.otherRemoval.1", [&] { return model().otherRemoval(); }, RemovalMode::trash},
    };
    for (const Segment& s : segments) {
        ASSERT_TRUE(w.click(s.name)) << s.name;
        EXPECT_TRUE(w.waitUntil([&] { return s.value() == s.wanted; })) << s.name;
    }
    struct Switch {
        const char* name;
        std::function<bool()> value;
    } switches[] = {
        {"settings.sound", [&] { return model().soundEnabled(); }},
        {"settings.confirm", [&] { return model().confirmBeforeDelete(); }},
    };
    for (const Switch& s : switches) {
        const bool before = s.value();
        // Two clicks go there and back whatever the start: from true the wanted values are false,
        // then true. Each is waited for before the next click, and isOn is compared too, so the
        // control has to follow the model.
        for (bool wanted : {!before, before}) {
            ASSERT_TRUE(w.click(s.name)) << s.name;
            EXPECT_TRUE(w.waitUntil([&] { return s.value() == wanted; })) << s.name;
            EXPECT_EQ(w.find(s.name)->property("isOn").toBool(), wanted) << s.name;
        }
    }
}

// The tabs are rows the kit makes clickable: each lights up under the pointer.
TEST_F(SettingsViewTest, EveryTabShowsItsHover) {
    SectionWindow& w = window();
    ASSERT_TRUE(w.waitUntil([&] { return w.find("settings.tab.about") != nullptr; }));
    ASSERT_TRUE(w.waitUntilEased());
    for (const char* name :
         {"settings.tab.general", "settings.tab.exclusions", "settings.tab.about"}) {
        QQuickItem* tab = w.find(name);
        ASSERT_TRUE(tab) << name;
        QQuickItem* layer = hoverLayer(tab);
        ASSERT_TRUE(layer) << name;
        // The pointer goes to the tab's centre, turned from the item's own coordinates into those
        // of the scene: a tab of 120 by 32 is entered at (60, 16) from its corner.
        QTest::mouseMove(w.window(),
                         tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2)).toPoint());
        EXPECT_TRUE(w.waitUntil([&] { return layer->property("hovering").toBool(); })) << name;
    }
    w.save("tab-hover", 300);
}

// The language capsule and the rows of its list light up under the pointer.
TEST_F(SettingsViewTest, TheLanguageMenuAndItsRowsShowTheirHover) {
    SectionWindow& w = window();
    ASSERT_TRUE(w.click("settings.tab.general"));
    QQuickItem* capsule = nullptr;
    ASSERT_TRUE(SectionWindow::waitUntil([&] { return (capsule = w.find("settings.language")); }));
    // The hover layer of the control: itself or the first item below it that has one.
    std::function<bool(QQuickItem*)> hovering = [&](QQuickItem* item) {
        if (item->property("hovering").isValid()) return item->property("hovering").toBool();
        for (QQuickItem* child : item->childItems()) {
            if (child->property("hovering").isValid()) return child->property("hovering").toBool();
            if (hovering(child)) return true;
        }
        return false;
    };
    auto moveTo = [&](QQuickItem* item) {
        QTest::mouseMove(
            w.window(), item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    };
    // Checked before the pointer moves, so that the hover seen afterwards is known to come from
    // the move.
    EXPECT_FALSE(hovering(capsule));
    moveTo(capsule);
    EXPECT_TRUE(SectionWindow::waitUntil([&] { return hovering(capsule); }));
    w.save("language-capsule-hover", 300);

    ASSERT_TRUE(w.click("settings.language"));
    QQuickItem* row = nullptr;
    ASSERT_TRUE(SectionWindow::waitUntil([&] { return (row = w.find("settings.language.de")); }));
    // moveTo() works out the row's place once; a row still moving could slide away from under the
    // pointer.
    ASSERT_TRUE(w.waitUntilSettled("settings.language.de"));  // the list has opened in place
    moveTo(row);
    EXPECT_TRUE(SectionWindow::waitUntil([&] { return hovering(row); }));
    w.save("language-menu-hover", 300);
}

// Escape closes the language list: the next click where its last row stood picks nothing.
TEST_F(SettingsViewTest, EscapeClosesTheLanguageMenu) {
    SectionWindow& w = window();
    ASSERT_TRUE(w.click("settings.tab.general"));
    ASSERT_TRUE(w.click("settings.language"));
    ASSERT_TRUE(w.waitUntilSettled("settings.language.zh-Hans"));
    QQuickItem* last = w.find("settings.language.zh-Hans");
    // The point is taken while the list is open, because the row can no longer be found once
    // Escape has closed it.
    const QPoint where = last->mapToScene(QPointF(last->width() / 2, last->height() / 2)).toPoint();
    QTest::keyClick(w.window(), Qt::Key_Escape);
    // The click below must wait for this: sent while the list is still closing, it could land on
    // the row itself.
    EXPECT_TRUE(SectionWindow::waitUntil([&] { return !w.find("settings.language.zh-Hans"); }));
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, where);
    ASSERT_TRUE(w.waitUntilLaidOut());
    // A click that reached the old row would have chosen zh-Hans and raised the offer to restart.
    EXPECT_EQ(model().language(), "ru");
    EXPECT_FALSE(settingsModel().languageChanged());
}

}  // namespace
