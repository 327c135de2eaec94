// The window's commands: their shortcuts, what they select, and that nothing works without an
// application model.
#include <gtest/gtest.h>

#include "app/shell/updates/AppUpdates.h"
#include "app/shell/window/WindowCommands.h"
#include "shell/ShellFixture.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

// Drives WindowCommands by command id in three settings: with the fixture's model, with no model,
// and with a model whose update framework hands out this controller. The controller counts the
// checks asked of it and answers everything else with fixed values, so a triggered command can be
// followed from its id through the model's updates to the count.
class RecordingController : public UpdateController {
  public:
    int checks = 0;
    std::optional<std::string> startUpdater() override { return std::nullopt; }
    void checkForUpdates() override { ++checks; }
    bool automaticallyChecks() const override { return true; }
    void setAutomaticallyChecks(bool) override {}
    bool automaticallyDownloads() const override { return false; }
    void setAutomaticallyDownloads(bool) override {}
    std::optional<double> lastUpdateCheckDate() const override { return std::nullopt; }
};

using WindowCommandsTest = ShellFixture;

TEST_F(WindowCommandsTest, ShortcutsSelectTheFirstFiveSectionsAndSettings) {
    WindowCommands commands(&model());
    std::vector<std::vector<QString>> table;
    for (const WindowCommandRow& c : WindowCommands::commandRows())
        table.push_back({c.id, c.title, c.shortcut, c.menu});
    const std::vector<std::vector<QString>> expected = {
        {"checkForUpdates", "Проверить обновления…", "", ""},
        {"settings", "Настройки…", "Ctrl+,", ""},
        {"junk", "Сборка мусора", "Ctrl+1", "Раздел"},
        {"largeFiles", "Большие файлы", "Ctrl+2", "Раздел"},
        {"uninstaller", "Деинсталлятор", "Ctrl+3", "Раздел"},
        {"disk", "Хранилище", "Ctrl+4", "Раздел"},
        {"privacy", "Приватность", "Ctrl+5", "Раздел"},
    };
    EXPECT_EQ(table, expected);

    // Section commands use the section's raw value as their id. Each id differs from the one
    // before, so every trigger has to change the section, and the list ends on junk, which the
    // unknown id below must leave selected.
    for (auto id : {"settings", "privacy", "largeFiles", "disk", "uninstaller", "junk"}) {
        commands.trigger(id);
        EXPECT_EQ(rawValue(model().section()), id);
    }
    commands.trigger("startup");  // no such command
    EXPECT_EQ(model().section(), AppSection::junk);
}

TEST_F(WindowCommandsTest, WithoutAModelEveryCommandIsDisabledAndDoesNothing) {
    WindowCommands commands(nullptr);
    for (const WindowCommand& c : WindowCommands::all()) {
        // Converted with its explicit length, so the id's characters need no terminating null.
        QString id = QString::fromUtf8(c.id.data(), static_cast<qsizetype>(c.id.size()));
        EXPECT_FALSE(commands.isEnabled(id)) << c.id;
        commands.trigger(id);
    }
}

TEST_F(WindowCommandsTest, CheckingForUpdatesNeedsTheUpdatersController) {
    WindowCommands commands(&model());
    EXPECT_FALSE(commands.isEnabled("checkForUpdates"));  // no update framework here
    EXPECT_FALSE(model().updates().controller());

    // The next model() call builds a new model, so the bundle's entries and the framework are set
    // before it. The earlier commands object was given the old model's address and must not be
    // used from here on.
    model_.reset();
    bundle.info["LRAPIURL"] = "https://api.example/";
    bundle.info["LRUpdatePublicKey"] = "key";
    RecordingController* made = nullptr;
    // Ownership passes to the caller with the returned pointer; made only observes the controller
    // and is valid as long as its owner keeps it.
    updateFramework = [&made](UpdaterDelegate&) {
        auto controller = std::make_unique<RecordingController>();
        made = controller.get();
        return controller;
    };
    WindowCommands withUpdater(&model());
    EXPECT_TRUE(withUpdater.isEnabled("checkForUpdates"));  // asking made the updates
    ASSERT_TRUE(made);
    withUpdater.trigger("checkForUpdates");
    EXPECT_EQ(made->checks, 1);
}

}  // namespace
