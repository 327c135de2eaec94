// The settings' presenters over the shell's fakes with the stored settings in a real settings
// file of a temporary folder, a folder picker whose answer the test gives, and an updater whose
// settings and checks the test reads.
#pragma once

#include <memory>

#include "PermissionFixture.h"
#include "app/sections/settings/SettingsModel.h"
#include "app/shell/settings/JsonSettingsStore.h"
#include "support/TempTree.h"

namespace lumora::app::testing {

class FakeFolderPicker : public FolderPicker {
  public:
    std::vector<FolderRequest> requests;
    Answer pending;
    void pick(const FolderRequest& request, Answer answer) override {
        requests.push_back(request);
        pending = std::move(answer);
    }
    void answer(std::optional<QList<QUrl>> urls) { std::exchange(pending, nullptr)(urls); }
};

class FakeUpdater : public UpdateController {
  public:
    bool checks = true, downloads = false;
    int checkRequests = 0;
    std::optional<double> lastCheck;
    std::optional<std::string> startUpdater() override { return std::nullopt; }
    void checkForUpdates() override { ++checkRequests; }
    bool automaticallyChecks() const override { return checks; }
    void setAutomaticallyChecks(bool on) override { checks = on; }
    bool automaticallyDownloads() const override { return downloads; }
    void setAutomaticallyDownloads(bool on) override { downloads = on; }
    std::optional<double> lastUpdateCheckDate() const override { return lastCheck; }
};

class SettingsFixture : public PermissionFixture {
  protected:
    ~SettingsFixture() override {
        settingsModel_.reset();
        finishBackgroundWork();
    }

    SettingsModel& settingsModel() {
        if (!settingsModel_) {
            if (!model_) model_ = std::make_unique<AppModel>(bundled, storedEnvironment());
            settingsModel_ = std::make_unique<SettingsModel>(*model_, picker);
        }
        return *settingsModel_;
    }
    // The environment of the fixture with the settings file in place of the memory store.
    ShellEnvironment storedEnvironment() {
        ShellEnvironment e = environment();
        return ShellEnvironment{
            *store,       e.clock,           e.dispatcher,      e.log,           e.workspace,
            e.sound,      e.helperService,   e.helperCaller,    e.bundle,        e.realHome,
            e.sandbox,    e.launchArguments, e.userLanguages,   e.sections,      e.rules,
            e.rulesCheck, e.inventoryScan,   e.updateFramework, e.fullDiskAccess};
    }
    // The updater's framework: a started updater that the test reads through `updater`.
    void withUpdater() {
        bundle.info["LRAPIURL"] = "https://api.example/";
        bundle.info["LRUpdatePublicKey"] = "key";
        updateFramework = [this](UpdaterDelegate&) {
            auto made = std::make_unique<FakeUpdater>();
            updater = made.get();
            return made;
        };
    }
    // What a fresh read of the settings file holds under "exclusions".
    // What the settings file holds once the store's writes are done.
    std::optional<std::vector<std::string>> storedExclusions() const {
        EXPECT_TRUE(store->finishWrites(JsonSettingsStore::writeGrace));
        return JsonSettingsStore(store->path()).strings("exclusions");
    }

    lumora::testing::TempTree tree;
    std::unique_ptr<JsonSettingsStore> store =
        std::make_unique<JsonSettingsStore>(tree.path("config/settings.json"));
    std::shared_ptr<FakeFolderPicker> picker = std::make_shared<FakeFolderPicker>();
    FakeUpdater* updater = nullptr;
    std::unique_ptr<SettingsModel> settingsModel_;
};

inline QList<QUrl> folderURLs(const std::vector<std::string>& paths) {
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
    return urls;
}

}  // namespace lumora::app::testing
