// How the startup section shows its items, its scan and its confirmation.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/kit/theme/FileIcon.h"
#include "app/sections/startup/StartupModel.h"
#include "app/sections/startup/StartupPresentation.h"
#include "app/sections/startup/StartupScreen.h"

namespace lumora::app::startup {
namespace {

using engine::StartupKind;
using engine::StartupSource;

// Builds the item the tests below start from; a test then sets just the fields its table varies.
// The literals are shared data: the subtitle cases compare an owner and a label with the name
// "Sync" and shorten the path under /Users/ann, the legacy row falls back to "Sync" as its tag,
// and the confirmation title quotes it. Changing one here changes those expected texts.
engine::StartupItem item(StartupKind kind = StartupKind::userAgent,
                         StartupSource source = StartupSource::launchJob) {
    engine::StartupItem i;
    i.kind = kind;
    i.source = source;
    i.name = "Sync";
    i.label = "com.maker.sync";
    i.url = "/Users/ann/Library/LaunchAgents/com.maker.sync.plist";
    return i;
}

// For a launch job the override decides first and the property list's own flag only when there is
// no override; being loaded does not count. An app agent or daemon without an override follows its
// loaded state instead. A legacy login item is on whatever the other fields say, which its row
// shows by setting both the override and the flag against it.
TEST(StartupPresentation, WhetherAnItemIsOnFollowsItsSource) {
    struct Case {
        const char* name;
        StartupSource source;
        // The polarity is that of "disabled": true switches the item off, false switches it on,
        // and nullopt means launchd has no say recorded, so the next source of truth is used.
        std::optional<bool> override;
        bool disabledInPlist, loaded, on;
    };
    // The first three rows set the loaded state opposite to the expected answer, so an isOn that
    // looked at it for a job would fail. For example "job, launchd enables" has the override
    // false, the flag true and loaded false, and still expects on.
    const std::vector<Case> cases{
        {"job, own flag off", StartupSource::launchJob, std::nullopt, true, true, false},
        {"job, launchd enables", StartupSource::launchJob, false, true, false, true},
        {"job, launchd disables", StartupSource::launchJob, true, false, true, false},
        {"app agent not loaded", StartupSource::appAgent, std::nullopt, false, false, false},
        {"app agent override false", StartupSource::appAgent, false, false, false, true},
        {"app daemon loaded", StartupSource::appDaemon, std::nullopt, false, true, true},
        {"legacy", StartupSource::legacyLoginItem, true, true, false, true},
    };
    for (const Case& c : cases) {
        engine::StartupItem i = item(StartupKind::userAgent, c.source);
        i.override = c.override;
        i.disabledInPlist = c.disabledInPlist;
        i.isLoaded = c.loaded;
        // The streamed name tells which row failed, since all rows share this line; EXPECT rather
        // than ASSERT lets the remaining rows run after a failure.
        EXPECT_EQ(isOn(i), c.on) << c.name;
    }
}

// The order checked is login item, keep alive, interval, calendar, at load, and on demand when
// nothing applies. Rows meant to win also set the weaker triggers, so moving a check in schedule()
// shows up here. The login item row sets all four triggers and the legacy row none, yet both read
// the same, because their source alone settles the text.
TEST(StartupPresentation, SchedulesInOrderOfPrecedence) {
    struct Case {
        const char* name;
        StartupKind kind;
        StartupSource source;
        bool keepAlive;
        std::optional<std::int64_t> interval;
        bool calendar, atLoad;
        const char* text;
    };
    const auto agent = StartupKind::userAgent;
    const auto job = StartupSource::launchJob;
    // Intervals below 60 are told in seconds, and from 60 on in whole minutes rounded down: 90 /
    // 60 gives 1, and 3600 / 60 gives 60 with no step up to hours. The 59 and 60 rows pin the
    // boundary. For the at-load text, a daemon is recognised by its kind or by the appDaemon
    // source, as the app daemon row has the kind loginItem.
    const std::vector<Case> cases{
        {"30 s", agent, job, false, 30, false, false, "Раз в 30 с"},
        {"59 s", agent, job, false, 59, false, false, "Раз в 59 с"},
        {"60 s", agent, job, false, 60, false, false, "Раз в 1 мин"},
        {"90 s", agent, job, false, 90, false, false, "Раз в 1 мин"},
        {"3600 s", agent, job, false, 3600, false, false, "Раз в 60 мин"},
        {"keep alive wins", agent, job, true, 30, true, true, "Работает постоянно"},
        {"interval wins over calendar", agent, job, false, 30, true, true, "Раз в 30 с"},
        {"calendar", agent, job, false, std::nullopt, true, true, "По расписанию"},
        {"daemon at load", StartupKind::systemDaemon, job, false, std::nullopt, false, true,
         "При загрузке компьютера"},
        {"app daemon at load", StartupKind::loginItem, StartupSource::appDaemon, false,
         std::nullopt, false, true, "При загрузке компьютера"},
        {"agent at load", agent, job, false, std::nullopt, false, true, "При входе"},
        {"on demand", agent, job, false, std::nullopt, false, false, "По запросу"},
        {"login item", StartupKind::loginItem, StartupSource::appLoginItem, true, 30, true, true,
         "При входе"},
        {"legacy", StartupKind::loginItem, StartupSource::legacyLoginItem, false, std::nullopt,
         false, false, "При входе"},
    };
    for (const Case& c : cases) {
        engine::StartupItem i = item(c.kind, c.source);
        i.keepAlive = c.keepAlive;
        i.startInterval = c.interval;
        i.hasCalendar = c.calendar;
        i.runAtLoad = c.atLoad;
        EXPECT_EQ(schedule(i), QString::fromUtf8(c.text)) << c.name;
    }
}

// The parts come in a fixed order: owner, removal note, schedule, label, path. An owner named like
// the item is left out as a repeat, unless it was removed: then both the name and the note are
// shown. A label is left out when it is missing or equals the item's name.
TEST(StartupPresentation, Subtitles) {
    struct Case {
        const char* name;
        std::optional<engine::StartupOwner> owner;
        std::optional<std::string> label;
        // The home folder to shorten to "~". It may end in a slash or not, and it must match whole
        // path components: "/Users/an" is a text prefix of "/Users/ann/..." but a different
        // folder, so that path stays in full.
        std::string home;
        const char* text;
    };
    const std::vector<Case> cases{
        {"owner removed", engine::StartupOwner{"Sync", std::nullopt, std::nullopt, true},
         "com.maker.sync", "/Users/ann",
         "Sync · программа удалена · По запросу · com.maker.sync · "
         "~/Library/LaunchAgents/com.maker.sync.plist"},
        {"owner named as the item",
         engine::StartupOwner{"Sync", "/Applications/Sync.app", std::nullopt, false},
         "com.maker.sync", "/Users/ann",
         "По запросу · com.maker.sync · ~/Library/LaunchAgents/com.maker.sync.plist"},
        {"other owner, label equal to the name",
         engine::StartupOwner{"Maker", std::nullopt, std::nullopt, false}, "Sync", "/Users/ann/",
         "Maker · По запросу · ~/Library/LaunchAgents/com.maker.sync.plist"},
        {"look-alike home", std::nullopt, std::nullopt, "/Users/an",
         "По запросу · /Users/ann/Library/LaunchAgents/com.maker.sync.plist"},
    };
    // No trigger is set on these items, which is why the schedule part reads the same in all the
    // expected texts.
    for (const Case& c : cases) {
        engine::StartupItem i = item();
        i.owner = c.owner;
        i.label = c.label;
        EXPECT_EQ(subtitle(i, c.home), QString::fromUtf8(c.text)) << c.name;
    }
}

// The control, the menu and the tag are checked together because they draw on the same item
// fields. A toggle block replaces the toggle with a lock or a settings button and takes the switch
// entry out of the menu; a legacy login item gets the lock with no block set. Without a label the
// copyLabel entry goes and the tag falls back to the name.
TEST(StartupPresentation, ControlMenuAndTag) {
    struct Case {
        const char* name;
        StartupSource source;
        std::optional<engine::StartupToggleBlock> block;
        // These two travel differently: off is written into the item, while switching is only an
        // argument of control(). So the job being switched shows a spinner but keeps the same menu
        // as the job that is on.
        bool off, switching;
        std::optional<std::string> label;
        const char* control;
        QStringList menu;
        const char* tag;
    };
    const auto settings = engine::StartupToggleBlock::systemSettings;
    const std::vector<Case> cases{
        {"job on",
         StartupSource::launchJob,
         std::nullopt,
         false,
         false,
         "com.l",
         "toggle",
         {"switchOff", "reveal", "copyLabel", "copyPath"},
         "com.l"},
        {"job off",
         StartupSource::launchJob,
         std::nullopt,
         true,
         false,
         "com.l",
         "toggle",
         {"switchOn", "reveal", "copyLabel", "copyPath"},
         "com.l"},
        {"job switching",
         StartupSource::launchJob,
         std::nullopt,
         false,
         true,
         "com.l",
         "spinner",
         {"switchOff", "reveal", "copyLabel", "copyPath"},
         "com.l"},
        {"protected job",
         StartupSource::launchJob,
         engine::StartupToggleBlock::protected_,
         false,
         false,
         "com.l",
         "lock",
         {"reveal", "copyLabel", "copyPath"},
         "com.l"},
        {"login item",
         StartupSource::appLoginItem,
         settings,
         false,
         false,
         "com.l",
         "settings",
         {"openSettings", "reveal", "copyLabel", "copyPath"},
         "com.l"},
        {"legacy without label",
         StartupSource::legacyLoginItem,
         std::nullopt,
         false,
         false,
         std::nullopt,
         "lock",
         {"reveal", "copyPath"},
         "Sync"},
    };
    for (const Case& c : cases) {
        engine::StartupItem i = item(StartupKind::userAgent, c.source);
        i.toggleBlock = c.block;
        // The property list flag is enough to switch a job off here because item() sets no
        // override, which would otherwise take precedence.
        i.disabledInPlist = c.off;
        i.label = c.label;
        EXPECT_EQ(control(i, c.switching), QString::fromUtf8(c.control)) << c.name;
        EXPECT_EQ(menu(i), c.menu) << c.name;
        EXPECT_EQ(rowTag(i), QString::fromUtf8(c.tag)) << c.name;
    }
}

// The typed row the list shows: the icon of the application found for it, else the generic
// executable icon (never the item's own property list), dimmed without an application and
// dimmed and greyed when off; launchd's dot for a labelled job only; the menu's entries.
TEST(StartupPresentation, ARowsIconDotAndMenuEntries) {
    const std::string app = "/Applications/Sync.app";
    struct Case {
        const char* name;
        StartupSource source;
        std::optional<std::string> iconFile;
        bool off;
        QString icon;
        double opacity, saturation;
        bool dot, menuSwitch, menuSettings, menuCopyLabel;
    };
    // Asked of the theme rather than spelled out, so the test holds the row to the shared generic
    // icon and not to a particular name.
    const QString generic = genericIconName(FileIconKind::executable);
    const auto legacy = StartupSource::legacyLoginItem;
    // The two dimmings multiply: no application gives 0.6, being off gives 0.75, and both give 0.6
    // * 0.75 = 0.45. Saturation depends on the off state alone, 0.2 against 1.0.
    const std::vector<Case> cases{
        {"job with its app, on", StartupSource::launchJob, app, false, QString::fromStdString(app),
         1.0, 1.0, true, true, false, true},
        {"job with its app, off", StartupSource::launchJob, app, true, QString::fromStdString(app),
         0.75, 0.2, true, true, false, true},
        {"job without an app, on", StartupSource::launchJob, std::nullopt, false, generic, 0.6, 1.0,
         true, true, false, true},
        {"job without an app, off", StartupSource::launchJob, std::nullopt, true, generic, 0.45,
         0.2, true, true, false, true},
        {"legacy login item", legacy, std::nullopt, false, generic, 0.6, 1.0, false, false, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::StartupItem i = item(StartupKind::userAgent, c.source);
        // Set in every row, even those whose iconFile is empty. The expected generic icon there
        // proves that row() goes by the application file passed to it, not by the path the item
        // names.
        i.programApp = app;
        i.disabledInPlist = c.off;
        const StartupItemRow row = StartupScreen::row(i, "/Users/ann", false, c.iconFile);
        EXPECT_EQ(row.icon, c.icon);
        EXPECT_DOUBLE_EQ(row.iconOpacity, c.opacity);
        EXPECT_DOUBLE_EQ(row.iconSaturation, c.saturation);
        EXPECT_EQ(row.showsDot, c.dot);
        EXPECT_EQ(row.menuSwitch, c.menuSwitch);
        EXPECT_EQ(row.menuSettings, c.menuSettings);
        EXPECT_EQ(row.menuCopyLabel, c.menuCopyLabel);
        EXPECT_EQ(row.on, !c.off);
        // Expected true for the legacy item as well, though its menuSwitch is false, so neither
        // flag can stand in for the other.
        EXPECT_EQ(row.switchEnabled, true);
    }
}

// The application an item's icon comes from: the first of its program's and its owner's that
// exists.
TEST(StartupPresentation, AnItemsIconComesFromTheFirstApplicationThatExists) {
    // An existing path is needed on whatever machine runs the test, and temp_directory_path()
    // throws unless it finds a directory. It has no .app ending, so iconApplication() must go by
    // existence and not by the name.
    const std::string existing = std::filesystem::temp_directory_path().string();
    const std::string gone = "/nowhere/Gone.app";
    struct Case {
        const char* name;
        std::optional<std::string> programApp, ownerApp, icon;
    };
    const std::vector<Case> cases{
        {"the program's", existing, gone, existing},
        {"the program's gone, the owner's", gone, existing, existing},
        {"the owner's alone", std::nullopt, existing, existing},
        {"both gone", gone, gone, std::nullopt},
        {"none named", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::StartupItem i = item();
        i.programApp = c.programApp;
        // The owner is created only when the row names its application, so "the owner's alone" has
        // an owner and no program, while "none named" covers an item with no owner at all.
        if (c.ownerApp) {
            i.owner = engine::StartupOwner();
            i.owner->appURL = c.ownerApp;
        }
        EXPECT_EQ(StartupModel::iconApplication(i), c.icon);
    }
}

TEST(StartupPresentation, RowsAppearOneAfterAnotherUpToTheTwelfth) {
    // The delay grows by 0.03 from 0.06 and stops growing at position 12: 0.06 + 12 * 0.03 = 0.42,
    // and position 40 gives the same. The cap keeps the end of a long list from waiting ever
    // longer.
    const std::vector<std::pair<int, double>> cases{{0, 0.06}, {1, 0.09}, {12, 0.42}, {40, 0.42}};
    for (const auto& [position, delay] : cases) EXPECT_DOUBLE_EQ(appearDelay(position), delay);
}

// Five steps, four groups of items and then the launchd state, each worth 0.2 of the progress. The
// first step not yet done is the running one, and the path shown belongs to it. Groups may finish
// in any order, so a later step can be done while an earlier one still runs.
TEST(StartupPresentation, LoadingScreenForEachStep) {
    using S = LoadingStep::Status;
    struct Case {
        // A set, so the functions learn which groups are in but not in which order they came. With
        // the user agents and login items read, statuses are done, running, waiting, done,
        // waiting: two of five, hence 0.4.
        std::set<StartupKind> read;
        bool stateRead;
        std::vector<S> statuses;
        double progress;
        const char* path;
        const char* amount;
    };
    const std::vector<Case> cases{
        {{},
         false,
         {S::running, S::waiting, S::waiting, S::waiting, S::waiting},
         0,
         "~/Library/LaunchAgents",
         "Групп прочитано: 0"},
        {{StartupKind::userAgent},
         false,
         {S::done, S::running, S::waiting, S::waiting, S::waiting},
         0.2,
         "/Library/LaunchAgents",
         "Групп прочитано: 1"},
        {{StartupKind::userAgent, StartupKind::systemAgent},
         false,
         {S::done, S::done, S::running, S::waiting, S::waiting},
         0.4,
         "/Library/LaunchDaemons",
         "Групп прочитано: 2"},
        {{StartupKind::userAgent, StartupKind::loginItem},
         false,  // out of order
         {S::done, S::running, S::waiting, S::done, S::waiting},
         0.4,
         "/Library/LaunchAgents",
         "Групп прочитано: 2"},
        {{StartupKind::userAgent, StartupKind::systemAgent, StartupKind::systemDaemon},
         false,
         {S::done, S::done, S::done, S::running, S::waiting},
         0.6,
         "/Applications",
         "Групп прочитано: 3"},
        {{StartupKind::userAgent, StartupKind::systemAgent, StartupKind::systemDaemon,
          StartupKind::loginItem},
         false,
         {S::done, S::done, S::done, S::done, S::running},
         0.8,
         "launchctl print-disabled",
         "Групп прочитано: 4"},
        {{StartupKind::userAgent, StartupKind::systemAgent, StartupKind::systemDaemon,
          StartupKind::loginItem},
         true,
         {S::done, S::done, S::done, S::done, S::done},
         1.0,
         "launchctl print-disabled",
         "Групп прочитано: 4"},
    };
    for (const Case& c : cases) {
        std::vector<LoadingStep> steps = loadingSteps(c.read, c.stateRead);
        std::vector<S> statuses;
        // Gathered into one vector so that a single comparison checks the number of steps, their
        // order and their statuses.
        for (const auto& s : steps) statuses.push_back(s.status);
        EXPECT_EQ(statuses, c.statuses) << c.progress;
        EXPECT_DOUBLE_EQ(loadingProgress(c.read, c.stateRead), c.progress);
        // The path and the amount do not take stateRead, so the last two cases expect the same
        // texts for both: the amount counts groups only and stays at 4 when the progress goes from
        // 0.8 to 1.0.
        EXPECT_EQ(loadingPath(c.read), QString::fromUtf8(c.path));
        EXPECT_EQ(loadingAmount(c.read), QString::fromUtf8(c.amount));
    }
    // Ids and titles are checked for one state only, the empty one. Their order is also the order
    // in which the statuses of the table above are to be read.
    std::vector<LoadingStep> steps = loadingSteps({}, false);
    std::vector<std::string> ids;
    QStringList titles;
    // The comma joins both appends into the single statement that is the loop's body; splitting
    // them needs braces, or the titles would be appended outside the loop.
    for (const auto& s : steps) ids.push_back(s.id), titles << s.title;
    EXPECT_EQ(ids, (std::vector<std::string>{"userAgent", "systemAgent", "systemDaemon",
                                             "loginItem", "state"}));
    EXPECT_EQ(titles, (QStringList{"Агенты пользователя", "Системные агенты", "Системные службы",
                                   "Программы при входе", "Состояние служб"}));
}

// The opening sentence follows the kind and not the source: only systemDaemon gets the service
// wording, so an app daemon of kind loginItem reads as an agent. The sentence about the owner
// working worse appears only for an owner that is still installed; with a removed owner or none it
// is dropped. The closing sentence about the file is in all three.
TEST(StartupPresentation, ConfirmationExplanations) {
    struct Case {
        const char* name;
        StartupKind kind;
        StartupSource source;
        std::optional<engine::StartupOwner> owner;
        const char* text;
    };
    const char* agent =
        "Это системный агент: Lumora остановит его и выключит через помощника с правами "
        "администратора.";
    const char* daemon =
        "Это системная служба: Lumora остановит её и выключит через помощника с правами "
        "администратора.";
    const char* file = "Файл остаётся на месте — включить обратно можно здесь же.";
    const std::vector<Case> cases{
        {"daemon with owner", StartupKind::systemDaemon, StartupSource::launchJob,
         engine::StartupOwner{"Maker", std::nullopt, std::nullopt, false},
         "daemon Maker может работать хуже без него. file"},
        {"agent without owner", StartupKind::systemAgent, StartupSource::launchJob, std::nullopt,
         "agent file"},
        {"app daemon, owner removed", StartupKind::loginItem, StartupSource::appDaemon,
         engine::StartupOwner{"Gone", std::nullopt, std::nullopt, true}, "agent file"},
    };
    for (const Case& c : cases) {
        engine::StartupItem i = item(c.kind, c.source);
        i.owner = c.owner;
        // The words daemon, agent and file in the table stand for the long sentences above and are
        // swapped in one after another. This works because no sentence or owner name contains one
        // of those words; a new text that did would be replaced in turn and spoil the expected
        // value.
        QString expected = QString::fromUtf8(c.text);
        expected.replace("daemon", QString::fromUtf8(daemon))
            .replace("agent", QString::fromUtf8(agent))
            .replace("file", QString::fromUtf8(file));
        EXPECT_EQ(explanation(i), expected) << c.name;
    }
    // The title quotes the item's name, not its label.
    EXPECT_EQ(confirmTitle(item()), QString::fromUtf8("Выключить «Sync»?"));
    EXPECT_EQ(filterLabel(engine::StartupFilter::broken, 3), QString::fromUtf8("Сломанные · 3"));
    EXPECT_EQ(filterLabel(engine::StartupFilter::all, 1'200),
              QString::fromUtf8("Все · 1\u00a0200"));
}

}  // namespace
}  // namespace lumora::app::startup
