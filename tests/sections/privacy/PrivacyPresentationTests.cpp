// What the privacy screens say: progress, rows, tool tips, confirmation texts, tile colours
// and entrance delays.
#include <QTextBoundaryFinder>
#include <QVariantMap>

#include "PrivacyFixture.h"
#include "app/kit/screens/ProgressSteps.h"
#include "app/kit/theme/FileIcon.h"
#include "app/sections/privacy/PrivacyPresentation.h"

namespace lumora::app::testing {
namespace {

using namespace lumora::app::privacy;

// Each of the two stores is half of the work, so one read store gives 1 / 2 = 0.5.
TEST(PrivacyProgressTest, AmountFractionAndStepsFollowTheStoresRead) {
    using engine::TCCStore;
    struct Case {
        std::set<TCCStore> read;
        const char* amount;
        double fraction;
        ProgressStep::Status user;
        ProgressStep::Status system;
    };
    // The system store is waiting while the user store is read and running once that is done, so
    // the steps show one store at work at a time until both are done.
    const Case cases[] = {
        {{}, "Баз прочитано: 0", 0, ProgressStep::Running, ProgressStep::Waiting},
        {{TCCStore::user}, "Баз прочитано: 1", 0.5, ProgressStep::Done, ProgressStep::Running},
        {{TCCStore::user, TCCStore::system},
         "Баз прочитано: 2",
         1,
         ProgressStep::Done,
         ProgressStep::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(progressAmount(c.read.size()), QString::fromUtf8(c.amount));
        EXPECT_DOUBLE_EQ(progressFraction(c.read.size()), c.fraction);
        // The user step comes first and the system step second, whatever has been read.
        const QList<ProgressStepRow> steps = progressSteps(c.read);
        ASSERT_EQ(steps.size(), 2);
        EXPECT_EQ(steps[0].id, "user");
        EXPECT_EQ(steps[0].status, c.user);
        EXPECT_EQ(steps[1].id, "system");
        EXPECT_EQ(steps[1].status, c.system);
    }
}

TEST(PrivacyProgressTest, PathShortensOnlyALeadingHome) {
    struct Case {
        const char* database;
        const char* home;
        const char* shown;
    };
    // The home counts with or without its final slash, but has to end at a path separator:
    // "/Users/anna" also begins "/Users/annabel", which must not become "~bel". The last case has
    // an empty home and shows that a final slash on the database path is dropped as well.
    const Case cases[] = {
        {"/Users/anna/Library/Application Support/com.apple.TCC/TCC.db", "/Users/anna",
         "~/Library/Application Support/com.apple.TCC/TCC.db"},
        {"/Users/anna/Library/TCC.db", "/Users/anna/", "~/Library/TCC.db"},
        // Inside a longer name, or later in the path: unchanged.
        {"/Users/annabel/Library/TCC.db", "/Users/anna", "/Users/annabel/Library/TCC.db"},
        {"/data/Users/anna/Library/TCC.db", "/Users/anna", "/data/Users/anna/Library/TCC.db"},
        // A home of "/" is no prefix to shorten.
        {"/Library/TCC.db", "/", "/Library/TCC.db"},
        {"/Library/TCC.db/", "", "/Library/TCC.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.database);
        EXPECT_EQ(progressPath(c.database, c.home), QString::fromUtf8(c.shown));
    }
}

// Like itemOf, but lets the test say whether the client is installed, which itemOf takes for
// granted. The client is built again with the same id, so it still matches the entry.
engine::PrivacyItem rowItem(const std::string& client, const std::string& name, bool installed,
                            const std::string& service = "Camera") {
    engine::PrivacyItem item = itemOf(service, client, name);
    item.client = clientOf(client, name, installed);
    return item;
}

TEST(PrivacyRowTest, TitlesAndSubtitles) {
    const QString dot = QStringLiteral(" \u00b7 ");
    engine::PrivacyItem plain = rowItem("com.zoom.us", "Zoom", true);
    engine::PrivacyItem removedNamed = rowItem("com.old.app", "Old App", false);
    engine::PrivacyItem removedUnnamed = rowItem("com.gone.app", "com.gone.app", false);
    engine::PrivacyItem path = rowItem("/usr/local/bin/tool", "tool", true);
    engine::PrivacyItem limited = rowItem("com.zoom.us", "Zoom", true, "Photos");
    // Photos is used with limited access, where the subtitle has to name the limit.
    limited.entry.authorization = engine::TCCAuthorization::limited();
    engine::PrivacyItem detail = rowItem("com.zoom.us", "Zoom", true, "SystemPolicyDesktopFolder");
    engine::PrivacyItem automation = rowItem("com.script.runner", "Runner", true, "AppleEvents");
    // Only the item's target is set, not the entry's indirect object, so the tag's part after the
    // arrow is taken from the target here.
    automation.target = clientOf("com.target.app", "Target", true);
    engine::PrivacyItem dated = rowItem("com.zoom.us", "Zoom", true);
    dated.entry.lastModified = 1'700'000'000;
    // The table below dereferences this detail, so the test stops here if the catalog has none for
    // the service.
    ASSERT_TRUE(detail.service.detail);

    struct Case {
        const char* name;
        // A reference to one of the items above, which have to outlive the table.
        const engine::PrivacyItem& item;
        QString title;
        QString subtitle;
        QString tag;
    };
    // A removed program with a name keeps it as its title and moves the removed text to the
    // subtitle, before the id. Without a name the removed text becomes the title and the id alone
    // is the subtitle. The limited case takes the catalog's detail if there is one, so it holds
    // whether or not the service has it.
    const Case cases[] = {
        {"plain", plain, "Zoom", "", "Camera.com.zoom.us"},
        {"removed with a name", removedNamed, "Old App", "Программа удалена" + dot + "com.old.app",
         "Camera.com.old.app"},
        {"removed without a name", removedUnnamed, "Программа удалена", "com.gone.app",
         "Camera.com.gone.app"},
        {"path", path, "tool", "/usr/local/bin/tool", "Camera./usr/local/bin/tool"},
        {"limited", limited, "Zoom",
         (limited.service.detail ? QString::fromStdString(*limited.service.detail) + dot : "") +
             "Ограниченный доступ",
         "Photos.com.zoom.us"},
        {"detail", detail, "Zoom", QString::fromStdString(*detail.service.detail),
         "SystemPolicyDesktopFolder.com.zoom.us"},
        {"automation without detail", automation, "Runner", "",
         "AppleEvents.com.script.runner\u2192com.target.app"},
        {"dated", dated, "Zoom", "изменено 1.0", "Camera.com.zoom.us"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowTitle(c.item), c.title);
        // The date text is handed in ready-made, which keeps the locale out of this test. Every
        // case gets it, but only the item with a modification time shows it.
        EXPECT_EQ(rowSubtitle(c.item, "1.0"), c.subtitle);
        EXPECT_EQ(rowTag(c.item), c.tag);
    }
    // The same rule as in the list: a target that is not installed goes by its id even though its
    // name is known.
    EXPECT_EQ(targetLabel(clientOf("com.target.app", "Target", true)), "Target");
    EXPECT_EQ(targetLabel(clientOf("com.target.app", "Target", false)), "com.target.app");
}

TEST(PrivacyRowTest, ChangedDateIsTheAbbreviatedDateWithoutTime) {
    const double noonUtc = 1'699'964'000;  // 14 Nov 2023, 12:13 UTC: the same day in every zone
    // Expects Russian to be the default locale. The spaces are the no-break kinds, U+00A0 and
    // U+202F, so a text with plain spaces would not match although it looks the same.
    EXPECT_EQ(modifiedText(noonUtc), QString::fromUtf8("14\u00a0нояб.\u00a02023\u202fг."));
    // Kept on one line in every language, the subtitle wrapping around it.
    const QLocale before;
    // Turkish writes its dates with spaces, and Japanese text can normally break between
    // ideographs without any, so replacing the spaces alone would not keep the second one whole.
    for (const QLocale& locale :
         {QLocale(QLocale::Turkish, QLocale::Turkey), QLocale(QLocale::Japanese, QLocale::Japan)}) {
        // modifiedText takes no locale, so the default one is changed around each call.
        QLocale::setDefault(locale);
        const QString date = modifiedText(noonUtc);
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, date);
        // The finder starts at position 0, so the first boundary after it is the earliest place
        // where a line may break. Only when that is the end of the text does the date stay on one
        // line.
        const qsizetype next = lines.toNextBoundary();
        EXPECT_EQ(next, date.size()) << date.toStdString();
    }
    // The default locale belongs to the whole process: left changed, it would alter the texts that
    // later tests compare.
    QLocale::setDefault(before);
}

TEST(PrivacyRowTest, BlockedExplanations) {
    using B = engine::PrivacyResetBlock;
    EXPECT_EQ(blockedExplanation(B::pathClient),
              "Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей "
              "доступ");
    EXPECT_EQ(blockedExplanation(B::appleClient),
              "Разрешения встроенных программ системы Lumora не меняет");
    EXPECT_EQ(blockedExplanation(B::ownApp), "Без этого разрешения Lumora не увидит список");
    EXPECT_EQ(blockedExplanation(B::unsupportedService), "Это разрешение Lumora изменить не может");
}

// A client's own icon where it is installed; else its kind's generic icon, dimmed, asked for by
// a name that no file is looked at for.
TEST(PrivacyRowTest, IconsOfInstalledAndMissingClients) {
    using Kind = engine::PrivacyClient::Kind;
    // The client is written out field by field as id, kind, name, icon path and whether it is
    // installed, so the icon path can be left out independently of the rest.
    struct Case {
        const char* name;
        engine::PrivacyClient client;
        QString icon;
        bool dimmed;
    };
    // A "#" begins the fragment in a URL, so this name is one that a source built by plain joining
    // would cut short.
    const std::string slack = "/Applications/Slack #2.app";
    // Expected sources are built by fileIconSource itself. The test therefore checks which icon is
    // asked for, the client's own or the generic one for its kind, and not how the source is
    // spelled.
    const std::vector<Case> cases{
        {"installed application",
         {"com.x", Kind::app, "Slack", slack, true},
         fileIconSource(QString::fromStdString(slack)),
         false},
        {"removed application",
         {"us.zoom.xos", Kind::app, "zoom", std::nullopt, false},
         fileIconSource(genericIconName(FileIconKind::application)),
         true},
        {"program at a path",
         {"/usr/local/bin/x", Kind::path, "x", "/usr/local/bin/x", true},
         fileIconSource("/usr/local/bin/x"),
         false},
        {"program gone",
         {"/opt/gone", Kind::path, "gone", std::nullopt, false},
         fileIconSource(genericIconName(FileIconKind::executable)),
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clientIcon(c.client), c.icon) << c.name;
        EXPECT_EQ(clientIconDimmed(c.client), c.dimmed) << c.name;
    }
}

TEST(PrivacyConfirmTextTest, TitleAndExplanation) {
    engine::PrivacyItem camera = rowItem("com.zoom.us", "Zoom", true);
    engine::PrivacyItem gone = rowItem("com.gone.app", "com.gone.app", false);
    engine::PrivacyItem path = rowItem("/usr/local/bin/tool", "tool", false);
    engine::PrivacyItem automation = rowItem("com.script.runner", "Runner", true, "AppleEvents");
    // Gives the item a detail as well, so the case below can show that the sentence about
    // automation takes its place.
    automation.service.detail = "System Events";
    engine::PrivacyItem detail = rowItem("com.zoom.us", "Zoom", true, "SystemPolicyDesktopFolder");
    engine::PrivacyItem unknown = rowItem("com.zoom.us", "Zoom", true, "SomethingNew");
    // The detail is set here so that its absence from the text comes from the service being
    // unknown and not from there being nothing to show.
    unknown.service.detail = "SomethingNew";
    // If the catalog ever learns this service, the case below would no longer test an unknown one,
    // so it stops here.
    ASSERT_FALSE(unknown.service.isKnown);
    const QString lost = " сразу потеряет доступ и сможет запросить его снова позже.";

    // The title names the service's category, not the service, so its text comes from the
    // catalog's category title.
    EXPECT_EQ(confirmTitle(camera), "Запретить доступ «" +
                                        QString::fromStdString(camera.service.category.title) +
                                        "» для Zoom?");
    struct Case {
        const char* name;
        const engine::PrivacyItem& item;
        bool helperMissing;
        QString text;
    };
    // The subject is the name, except that a removed program without one goes by its id and a
    // program at a path goes by the full path even though it has the name "tool". The sentences
    // that follow are added after the common text, and the one about the helper depends only on
    // the flag passed in.
    const Case cases[] = {
        {"plain", camera, false, "Zoom" + lost},
        {"removed, id only", gone, false, "com.gone.app" + lost},
        {"path", path, false, "/usr/local/bin/tool" + lost},
        {"automation wins over detail", automation, false,
         "Runner" + lost + " Программа потеряет доступ ко всем программам, которыми управляет."},
        {"detail", detail, false,
         "Zoom" + lost + " Только: " + QString::fromStdString(*detail.service.detail) + "."},
        {"unknown service's detail", unknown, false, "Zoom" + lost},
        {"helper missing", camera, true,
         "Zoom" + lost + " Это системное разрешение: без помощника система может отказать."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(confirmExplanation(c.item, c.helperMissing), c.text);
    }
}

TEST(PrivacyColoursTest, RowsByExactIdAndTheLastRowForTheRest) {
    struct Case {
        const char* id;
        QColor light;
        QColor dark;
    };
    // The ids are matched exactly: "Camera" with a capital letter, an empty id and an unknown one
    // all get the last pair of colours instead of the camera's.
    const Case cases[] = {
        {"location", {111, 182, 255}, {43, 124, 240}},
        {"automation", {111, 182, 255}, {43, 124, 240}},
        {"microphone", {255, 138, 122}, {232, 69, 60}},
        {"camera", {163, 170, 181}, {94, 100, 110}},
        {"media", {255, 122, 156}, {232, 62, 108}},
        {"appData", {127, 200, 255}, {58, 142, 230}},
        {"passkeys", {163, 139, 255}, {106, 78, 232}},
        {"accessibility", {111, 182, 255}, {47, 111, 224}},
        {"screenRecording", {255, 138, 122}, {217, 68, 60}},
        {"tracking", {255, 180, 94}, {232, 134, 44}},
        {"nothing", {139, 235, 207}, {35, 165, 127}},
        {"", {139, 235, 207}, {35, 165, 127}},
        {"Camera", {139, 235, 207}, {35, 165, 127}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The light colour comes first in the pair and the dark one second; swapping them would
        // turn the gradient of every tile round.
        auto colors = categoryColors(c.id);
        EXPECT_EQ(colors[0], c.light);
        EXPECT_EQ(colors[1], c.dark);
    }
}

TEST(PrivacyStaggerTest, DelaysStopGrowingAtTheirCaps) {
    // From 0.06 to 0.396 over 14 rows is 0.024 a row if the steps are even. Row 40 gets the same
    // delay as row 14, so a long column does not keep its last rows waiting.
    EXPECT_DOUBLE_EQ(categoryRowDelay(0), 0.06);
    EXPECT_NEAR(categoryRowDelay(14), 0.396, 1e-9);
    EXPECT_NEAR(categoryRowDelay(40), 0.396, 1e-9);
    // The permission rows start at the same 0.06 but reach their own cap sooner: 0.06 + 12 * 0.03
    // = 0.42, and row 30 waits no longer than row 12. The sums are compared with a tolerance
    // because such fractions are not exact in binary.
    EXPECT_DOUBLE_EQ(permissionRowDelay(0), 0.06);
    EXPECT_NEAR(permissionRowDelay(12), 0.42, 1e-9);
    EXPECT_NEAR(permissionRowDelay(30), 0.42, 1e-9);
}

}  // namespace
}  // namespace lumora::app::testing
