// The settings' exclusions and about tabs in the whole window, in test mode on the sample: folders
// of the sample's home are excluded through a picker that answers as the user would and one is
// removed again, the settings file holds exactly the list, and a junk scan started next leaves
// the excluded folder's findings out; the about tab shows the shipped rules database and the
// downloaded-database row as soon as a rules check reports one. Pictures of each state are saved.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "WindowFixture.h"
#include "app/sections/junk/JunkSection.h"
#include "app/sections/settings/AboutRows.h"
#include "app/sections/settings/SettingsSection.h"
#include "app/shell/settings/JsonSettingsStore.h"
#include "app/shell/updates/RulesUpdates.h"
#include "engine/rules/Database.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

// Answers each pick with the folders the test queued.
class QueuedPicker : public FolderPicker {
  public:
    std::vector<QList<QUrl>> answers;
    std::vector<FolderRequest> requests;
    void pick(const FolderRequest& request, Answer answer) override {
        requests.push_back(request);
        if (answers.empty()) return answer(std::nullopt);
        QList<QUrl> next = answers.front();
        answers.erase(answers.begin());
        answer(next);
    }
};

class SettingsWindowTest : public WindowFixture {
  protected:
    std::vector<QQuickItem*> findAll(const QString& objectName) const {
        std::vector<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == objectName && item->isVisible()) found.push_back(item);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(app->window()->contentItem());
        return found;
    }
    bool waitFor(const std::function<bool()>& condition, int ms = settleLimitMs) {
        return waitUntil(condition, ms);
    }
    QJsonValue storedExclusions() const {
        QFile file(QString::fromStdString(JsonSettingsStore::defaultPath(sample() + "/home", "")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object().value("exclusions");
    }
    QUrl homeFolder(const std::string& relative) const {
        return QUrl::fromLocalFile(QString::fromStdString(sample() + "/home/" + relative));
    }
    std::shared_ptr<QueuedPicker> picker = std::make_shared<QueuedPicker>();
};

TEST_F(SettingsWindowTest, ExcludedFoldersReachTheSettingsFileAndTheNextJunkScan) {
    start({{AppSection::settings, settingsSectionFactory(picker)},
           {AppSection::junk, junkSectionFactory(junkScanners())}});
    AppModel& model = *app->model();
    click(find("sidebar.settings"));
    ASSERT_TRUE(waitFor([&] { return find("settings.tab.exclusions") != nullptr; }));
    click(find("settings.tab.exclusions"));
    ASSERT_TRUE(waitFor([&] { return !findAll("settings.exclusion.add").empty(); }));
    EXPECT_TRUE(findAll("settings.exclusion.remove").empty());
    save("settings-exclusions-empty");

    const std::string spotify = sample() + "/home/Library/Caches/com.spotify.client";
    const std::string slackLogs = sample() + "/home/Library/Logs/Slack";
    picker->answers = {
        {homeFolder("Library/Caches/com.spotify.client")},
        {homeFolder("Library/Caches/com.spotify.client/"), homeFolder("Library/Logs/Slack")}};
    click(findAll("settings.exclusion.add").front());
    click(findAll("settings.exclusion.add").front());
    ASSERT_EQ(picker->requests.size(), 2u);
    EXPECT_EQ(picker->requests[0].acceptLabel, "Исключить");
    EXPECT_TRUE(picker->requests[0].multiple);
    EXPECT_EQ(model.exclusions(), (std::vector<std::string>{spotify, slackLogs}));
    EXPECT_TRUE(waitFor([&] { return findAll("settings.exclusion.remove").size() == 2; }));
    save("settings-exclusions-two");

    // The second row's remove button.
    std::vector<QQuickItem*> removes = findAll("settings.exclusion.remove");
    ASSERT_EQ(removes.size(), 2u);
    const QPointF second = removes[0]->mapToScene({0, 0});
    const QPointF other = removes[1]->mapToScene({0, 0});
    click(second.y() > other.y() ? removes[0] : removes[1]);
    EXPECT_EQ(model.exclusions(), std::vector<std::string>{spotify});
    // The settings are written on a thread of their own.
    const QJsonArray spotifyOnly{QString::fromStdString(spotify)};
    EXPECT_TRUE(waitFor([&] { return storedExclusions() == spotifyOnly; }));
    EXPECT_EQ(storedExclusions(), spotifyOnly);
    EXPECT_TRUE(waitFor([&] { return findAll("settings.exclusion.remove").size() == 1; }));

    // A junk scan started now keeps out of the excluded folder, and only out of it.
    JunkModel* junk = junkModel(model);
    ASSERT_TRUE(junk);
    auto scanJunk = [&] {
        click(find("sidebar.junk"));
        junk->resetToIntro();
        ASSERT_TRUE(
            waitFor([&] { return find("intro.start") && find("intro.start")->isVisible(); }));
        click(find("intro.start"));
        ASSERT_TRUE(
            waitFor([&] { return junk->currentPhase() == JunkModel::Phase::results; }, 60'000))
            << junk->phaseName().toStdString();
    };
    auto findingsUnder = [&](const std::string& folder) {
        int count = 0;
        for (const lumora::engine::JunkCategory& category : junk->categories())
            for (const lumora::engine::JunkEntry& leaf : category.leaves())
                if (leaf.url == folder || leaf.url.rfind(folder + "/", 0) == 0) ++count;
        return count;
    };
    scanJunk();
    EXPECT_EQ(findingsUnder(spotify), 0);
    EXPECT_GT(findingsUnder(slackLogs), 0);  // no longer excluded

    // Without the exclusion the next scan finds the folder's junk again.
    click(find("sidebar.settings"));
    ASSERT_TRUE(waitFor([&] { return findAll("settings.exclusion.remove").size() == 1; }));
    click(findAll("settings.exclusion.remove").front());
    EXPECT_TRUE(waitFor([&] { return storedExclusions() == QJsonArray{}; }));
    EXPECT_EQ(storedExclusions(), QJsonArray{});
    scanJunk();
    EXPECT_GT(findingsUnder(spotify), 0);
}

TEST_F(SettingsWindowTest, TheAboutTabShowsTheShippedRulesAndADownloadAtOnce) {
    start({{AppSection::settings, settingsSectionFactory(picker)}});
    AppModel& model = *app->model();
    click(find("sidebar.settings"));
    ASSERT_TRUE(waitFor([&] { return find("settings.tab.about") != nullptr; }));
    click(find("settings.tab.about"));
    ASSERT_TRUE(waitFor([&] { return find("settings.rules.version") != nullptr; }));
    const lumora::engine::Database& database = *model.database();
    EXPECT_EQ(find("settings.rules.version")->property("text").toString().toStdString(),
              "Версия " + database.version());
    EXPECT_EQ(find("settings.rules.database")->property("subtitle"),
              settings::databaseCounts(database.ruleCount(), database.appCount(), QLocale()));
    EXPECT_GT(database.ruleCount(), 0);
    EXPECT_EQ(find("settings.about.name")->property("text"), "Lumora");
    EXPECT_TRUE(find("settings.about.version")->property("text").toString().startsWith("Версия "));
    EXPECT_EQ(find("settings.rules.restart"), nullptr);
    EXPECT_EQ(find("settings.rules.newer"), nullptr);
    save("settings-about");

    // A rules check that downloaded a database and found newer rules.
    model.rulesUpdates().applyOutcome(std::string("2099.1"), 4);
    ASSERT_TRUE(waitFor([&] { return find("settings.rules.restart") != nullptr; }));
    EXPECT_TRUE(find("settings.rules.restart")->isVisible());
    ASSERT_TRUE(find("settings.rules.newer"));
    // No updater on this system: the newer-rules row has no button.
    QQuickItem* update = find("settings.rules.updateApp");
    EXPECT_TRUE(!update || !update->isVisible());
    save("settings-about-rules-found");
}

}  // namespace
