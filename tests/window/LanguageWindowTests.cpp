// The whole window in each interface language: the settings' general tab pictured per language,
// and no interface text elided, clipped or wider than its box on the screens a user meets (the
// sidebar's free-space card with its widest figures beside each of them, onboarding, every
// section's intro, the settings' tabs, the startup list with its filter bar at the window's widths,
// a junk scan's progress, results and confirmation, the privacy list with its longest category
// title, the large files action bar at the least window, removal toasts with every count). Texts
// that are data (names, paths, sizes) are told apart from interface texts by the translations: a
// text is the interface's when it is one of the language's translations with its values filled in
// (in a privacy row's subtitle, one of its parts joined by " · "). And no screen of test mode
// speaking of a Mac in any language.
#include <QFontMetricsF>
#include <QRegularExpression>

#include <iostream>

#include "MacWords.h"
#include "TranslationFiles.h"
#include "WindowFixture.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/theme/Fonts.h"
#include "app/sections/BuiltSections.h"
#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "app/sections/uninstaller/UninstallToast.h"
#include "app/shell/model/RemovalFailureText.h"
#include "app/shell/settings/JsonSettingsStore.h"
#include "engine/junk/JunkCategoryID.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

// The interface texts of one language, each as a pattern of the whole text with its source and
// the text as written, its values not filled in.
struct Pattern {
    QRegularExpression text;
    QString source;
    QString written;
};

std::vector<Pattern> patterns(const InterfaceLanguage& language) {
    std::vector<Pattern> all;
    std::vector<TranslationEntry> entries = readTranslations(language);
    if (language.code == "ru") {
        // Russian's file holds its plural forms only; its other texts are the sources.
        for (TranslationEntry e : readTranslations(interfaceLanguages[1])) {
            e.forms.clear();
            entries.push_back(e);
        }
    }
    for (const TranslationEntry& e : entries) {
        QStringList texts = e.forms;
        texts << e.source;
        for (const QString& text : texts) {
            QString pattern = QRegularExpression::escape(text.trimmed());
            pattern.replace(QRegularExpression(QStringLiteral(R"(%(\d|n))")), QStringLiteral(".+"));
            if (text.trimmed().isEmpty() || pattern == QLatin1String(".+")) continue;
            all.push_back({QRegularExpression(QStringLiteral("^(?:%1)$").arg(pattern),
                                              QRegularExpression::DotMatchesEverythingOption),
                           e.source, text});
        }
    }
    return all;
}

// The language whose interface texts take the most room: their total width in the interface
// font, the first form of a counted text standing for it.
std::string widestLanguage() {
    fonts::registerBundled();
    const QFontMetricsF metrics(QFont(fonts::system(), 13));
    std::string widest;
    double most = 0;
    for (const InterfaceLanguage& language : interfaceLanguages) {
        double total = 0;
        for (const TranslationEntry& e : readTranslations(language))
            total += metrics.horizontalAdvance(language.code == "ru" ? e.source : e.forms.value(0));
        if (language.code == "ru") {
            // Russian's file holds its plural entries only: measure every source text.
            total = 0;
            for (const TranslationEntry& e : readTranslations(interfaceLanguages[1]))
                total += metrics.horizontalAdvance(e.source);
        }
        if (total > most) {
            most = total;
            widest = std::string(language.code);
        }
    }
    return widest;
}

class LanguageWindow : public WindowFixture {
  protected:
    // A first start in `code`: a settings file holding only the stored language.
    void startIn(const std::string& code) {
        app.reset();
        const std::string file = JsonSettingsStore::defaultPath(sample() + "/home", "");
        std::remove(file.c_str());
        {
            JsonSettingsStore store(file);
            store.set("AppleLanguages", std::vector<std::string>{code});
        }
        language = findInterfaceLanguage(code);
        ASSERT_TRUE(language);
        interfaceTexts = patterns(*language);
        start(builtSections());
        ASSERT_EQ(app->model()->language(), code);
        ASSERT_TRUE(waitUntil(
            [&] { return find("onboarding.later") && find("onboarding.later")->isVisible(); }));
    }

    // The source of the interface text `text` shows, or with `parts` of the first interface text
    // among its parts joined by " · "; empty for data.
    QString sourceOf(const QString& text, bool parts = false) const {
        QStringList shown{text.trimmed()};
        if (parts) shown << text.split(QStringLiteral(" · "));
        for (const QString& part : shown)
            for (const Pattern& p : interfaceTexts)
                if (p.text.match(part.trimmed()).hasMatch()) return p.source;
        return {};
    }

    // The interface texts now shown, as written, with where: a text's values (names, paths) are
    // data, not the interface's words. A text joined of parts by " · " is looked at part by part.
    QStringList shownAsWritten(const QString& screen) const {
        QStringList all;
        for (const QString& text : visibleTexts()) {
            QStringList shown{text.trimmed()};
            shown << text.split(QStringLiteral(" · "));
            for (const QString& part : shown)
                for (const Pattern& p : interfaceTexts)
                    if (p.text.match(part.trimmed()).hasMatch() &&
                        !keptMacTexts().contains(p.source))
                        all << QStringLiteral("%1 / %2: «%3»")
                                   .arg(qstring(language->code), screen, p.written);
        }
        return all;
    }

    // The interface texts now shown that speak of a Mac, with where.
    QStringList macTexts(const QString& screen) const {
        QStringList found;
        for (const QString& text : shownAsWritten(screen))
            if (macWords().match(text).hasMatch()) found << text;
        return found;
    }

    // Every text now shown that speaks of a Mac or names a Mac's folder, data and all: for the
    // screens that show neither.
    QStringList macOrFolderTexts(const QString& screen) const {
        static const QRegularExpression folder(QStringLiteral(R"(/Library\b)"));
        QStringList found;
        for (const QString& text : visibleTexts())
            if (macWords().match(text).hasMatch() || folder.match(text).hasMatch())
                found << QStringLiteral("%1 / %2: «%3»").arg(qstring(language->code), screen, text);
        return found;
    }

    // Every interface text now shown that is elided, wider than its box or cut by a clipping
    // ancestor or the window's edge, with where; read once the screen has settled, or a passing
    // one (a progress) once its entrances have played, before it gives way.
    QStringList overflowing(const QString& screen, bool passing = false) {
        EXPECT_TRUE(passing ? waitUntilStill(app->window()) : waitUntilEased(app->window()))
            << screen.toStdString() << " did not settle: " << stillMoving(app->window());
        QStringList found;
        visit(app->window()->contentItem(), {0, app->window()->width()}, screen, found);
        return found;
    }

    void visit(QQuickItem* item, std::pair<double, double> span, const QString& screen,
               QStringList& found) {
        if (!item->isVisible() || item->opacity() < 0.01) return;
        // The item's own rectangle: a text input's bounding rectangle is its content's.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->clip())
            span = {std::max(span.first, box.left()), std::min(span.second, box.right())};
        if (item->inherits("QQuickText")) check(item, box, span, screen, found);
        for (QQuickItem* child : item->childItems()) visit(child, span, screen, found);
    }

    void check(QQuickItem* item, const QRectF& box, std::pair<double, double> span,
               const QString& screen, QStringList& found) {
        const QString text = item->property("text").toString();
        if (text.isEmpty() || text.contains(QLatin1Char('<'))) return;  // none, or rich text
        // A privacy row's subtitle wraps: the interface texts among its parts are checked too.
        const QString source =
            sourceOf(text, item->objectName().startsWith(QLatin1String("privacy.rowSubtitle.")));
        if (source.isEmpty()) return;  // data
        const QString where = QStringLiteral("%1 / %2: «%3» (key «%4»)")
                                  .arg(qstring(language->code), screen, text, source);
        const bool noWrap = item->property("wrapMode").toInt() == 0;
        if (mayShorten(item)) return;
        if (item->property("truncated").toBool())
            found << where + QStringLiteral(" is elided");
        else if (noWrap && item->implicitWidth() > item->width() + 1)
            found << where + QStringLiteral(" is %1 wide in a box of %2")
                                 .arg(item->implicitWidth())
                                 .arg(item->width());
        else if (box.width() > 0 && (box.left() < span.first - 1 || box.right() > span.second + 1))
            found << where + QStringLiteral(" is cut at the edge of its view");
        else if (!noWrap && item->width() > 0 && !wordsFit(item, text))
            found << where + QStringLiteral(" breaks a word in a box of %1").arg(item->width());
    }

    // Whether each word of a wrapped text fits a line of its box: one that does not is broken
    // anywhere, with no hyphen. Scripts that break between any two characters (Chinese,
    // Japanese, Korean) have no such words.
    static bool wordsFit(QQuickItem* item, const QString& text) {
        for (const QChar c : text)
            if (c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana ||
                c.script() == QChar::Script_Katakana || c.script() == QChar::Script_Hangul)
                return true;
        const QFontMetricsF metrics(item->property("font").value<QFont>());
        const QStringList words =
            text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        return std::all_of(words.begin(), words.end(), [&](const QString& word) {
            return metrics.horizontalAdvance(word) <= item->width() + 1;
        });
    }

    // The boxes whose one line may end shortened: a progress step's title (its column is 260
    // wide and a finished step's size takes part of it).
    static bool mayShorten(QQuickItem* item) {
        for (QQuickItem* up = item; up; up = up->parentItem())
            for (const char* box : {"progress.step."})
                if (up->objectName().startsWith(QLatin1String(box))) return true;
        return false;
    }

    // Closes the onboarding with its later button and waits until it has gone.
    void leaveOnboarding() {
        click(find("onboarding.later"));
        EXPECT_TRUE(waitUntil([&] {
            QQuickItem* onboarding = find("onboarding");
            return !onboarding || !onboarding->isVisible() || onboarding->opacity() == 0;
        }));
    }

    void show(const QString& section) {
        click(find(QStringLiteral("sidebar.") + section));
        EXPECT_TRUE(waitUntil([&] {
            return QString::fromUtf8(rawValue(app->model()->section()).data()) == section;
        })) << section.toStdString();
        EXPECT_TRUE(waitUntilStill(app->window())) << section.toStdString();
        // The settings view makes its tabs once it is shown.
        if (section == QLatin1String("settings")) {
            EXPECT_TRUE(waitUntil([&] { return find("settings.tab.general"); }));
        }
    }

    // Every text now shown in the window.
    QStringList visibleTexts() const {
        QStringList all;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() < 0.01) return;
            if (item->inherits("QQuickText")) all << item->property("text").toString();
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(app->window()->contentItem());
        return all;
    }

    // The toast raised with `text` in a window of `size`, once it has come to rest; raised again
    // should its four seconds end first. None when it never came to rest.
    QQuickItem* restingToast(const std::string& text, ToastKind kind, QSize size) {
        const auto atRest = [&](QQuickItem* toast) {
            const double bottom = toast->parentItem()->height() - 112;
            return app->window()->contentItem()->size() == QSizeF(size) &&
                   toast->opacity() > 0.999 && std::abs(toast->scale() - 1) < 1e-3 &&
                   std::abs(toast->y() + toast->height() - bottom) < 0.5;
        };
        for (int attempt = 0; attempt < 10; ++attempt) {
            app->model()->showToast(text, kind, {sample() + "/home/Downloads"});
            const std::string id = app->model()->toast()->id;
            const auto current = [&] {
                return app->model()->toast() && app->model()->toast()->id == id;
            };
            QQuickItem* toast = nullptr;
            const bool ended = waitUntil([&] {
                toast = find("toast");
                return !current() || (toast && atRest(toast));
            });
            if (ended && current() && toast && atRest(toast)) return toast;
        }
        return nullptr;
    }

    const InterfaceLanguage* language = nullptr;
    std::vector<Pattern> interfaceTexts;
};

}  // namespace

namespace lumora::app {
// A language as a test's parameter reads: its code.
void PrintTo(const InterfaceLanguage& language, std::ostream* out) {
    *out << language.code;
}
}  // namespace lumora::app

namespace {

// One language per test, so that on a loaded machine, where every start of the window and every
// settling of it is slow, the twelve starts never add up past one test's time limit.
class LanguageSettings : public LanguageWindow,
                         public ::testing::WithParamInterface<InterfaceLanguage> {};

TEST_P(LanguageSettings, TheGeneralTabIsInTheLanguage) {
    const InterfaceLanguage& l = GetParam();
    startIn(std::string(l.code));
    leaveOnboarding();
    show("settings");
    click(find("settings.tab.general"));
    // The language row shows the language's own name and the tab its translated texts.
    const QStringList texts = [&] {
        QStringList all;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->isVisible() && item->inherits("QQuickText"))
                all << item->property("text").toString();
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(app->window()->contentItem());
        return all;
    }();
    EXPECT_TRUE(texts.contains(qstring(l.name))) << l.code;
    EXPECT_TRUE(texts.contains(Lumora::tr("Язык"))) << l.code;
    if (l.code != "ru") {
        EXPECT_FALSE(texts.contains(QStringLiteral("Язык"))) << l.code;
    }
    saveScreen(app->window(), QStringLiteral("settings-general-") + qstring(l.file));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageSettings, ::testing::ValuesIn(interfaceLanguages),
                         [](const auto& info) { return std::string(info.param.file); });

// Upper case through the interface language's locale: Turkish dots its capital i.
TEST_F(LanguageWindow, SectionHeadersAreUpperCasedInTheInterfaceLanguage) {
    startIn("tr");
    leaveOnboarding();
    show("settings");
    click(find("settings.tab.general"));
    const QStringList texts = visibleTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("SİLME"))) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("ARAYÜZ DİLİ")));
    EXPECT_FALSE(texts.contains(QStringLiteral("SILME")));
    saveScreen(app->window(), QStringLiteral("settings-headers-tr"));
}

// Test mode uses no helper: step 2 and the settings' helper row keep their button, disabled,
// and say why in the interface language; pressing it starts nothing.
TEST_F(LanguageWindow, InTestModeTheHelperButtonsSayWhyTheyRest) {
    for (const char* code : {"ru", "de"}) {
        startIn(code);
        const QString why = Lumora::tr("В тестовом режиме помощник не используется");
        if (std::string(code) != "ru") {
            EXPECT_NE(why, QStringLiteral("В тестовом режиме помощник не используется"));
        }
        QQuickItem* button = find("onboarding.helper");
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->isEnabled());
        ASSERT_TRUE(waitUntil([&] { return visibleTexts().contains(why); })) << code;
        click(button);
        EXPECT_FALSE(app->model()->helper().registering());
        saveScreen(app->window(), QStringLiteral("onboarding-test-mode-") + code);

        leaveOnboarding();
        show("settings");
        click(find("settings.tab.general"));
        QQuickItem* row = find("settings.helper");
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->isEnabled());
        EXPECT_TRUE(visibleTexts().contains(why)) << code;
    }
}

TEST(Translations, TheWidestLanguageIsNamed) {
    const std::string widest = widestLanguage();
    std::cout << "the widest interface language: " << widest << "\n";
    ::testing::Test::RecordProperty("widest", widest);
    EXPECT_TRUE(findInterfaceLanguage(widest));
}

class LanguageOverflow : public LanguageWindow,
                         public ::testing::WithParamInterface<std::string_view> {};

TEST_P(LanguageOverflow, NoInterfaceTextIsElidedClippedOrWiderThanItsBox) {
    std::string code(GetParam());
    if (code == "widest") code = widestLanguage();
    // The sidebar's card with the widest figures it can show, on every screen below.
    startupDisk.totalBytes = 888'880'000'000;
    startupDisk.availableBytes = 788'880'000'000;
    startIn(code);
    QStringList found = overflowing("onboarding");
    leaveOnboarding();
    for (const char* section : {"junk", "largeFiles", "uninstaller", "disk", "privacy"}) {
        show(section);
        found << overflowing(QStringLiteral("%1 intro").arg(section));
    }
    show("settings");
    for (const char* tab : {"general", "exclusions", "about"}) {
        click(find(QStringLiteral("settings.tab.") + tab));
        found << overflowing(QStringLiteral("settings %1").arg(tab));
    }

    app->model()->select(AppSection::startup);
    found << overflowing("startup intro");
    click(find("intro.start"));
    EXPECT_TRUE(
        waitUntil([&] { return find("startup.filter") && find("startup.filter")->isVisible(); }));
    for (int width : {1100, 1040, 1600}) {
        app->window()->resize(width, 720);
        found << overflowing(QStringLiteral("startup list at %1").arg(width));
    }
    app->window()->resize(1100, 720);

    // The privacy section reads for at least 0.8 s: its progress, then the category column.
    show("privacy");
    click(find("intro.start"));
    found << overflowing("privacy progress", true);
    EXPECT_TRUE(waitUntil([&] {
        return find("privacy.category.camera") && find("privacy.category.camera")->isVisible();
    }));
    found << overflowing("privacy list");
    // The longest category title, in the column and over its detail with the rows' subtitles.
    click(find("privacy.category.screenRecording"));
    found << overflowing("privacy screen recording");

    show("junk");
    click(find("intro.start"));
    found << overflowing("junk scan", true);
    EXPECT_TRUE(
        waitUntil([&] { return find("junk.toggleAll") && find("junk.toggleAll")->isVisible(); }));
    found << overflowing("junk results");
    // The category column at the least window, where the longest titles fold.
    const QSize size = app->window()->size();
    app->window()->resize(1040, 680);
    found << overflowing("junk results at 1040×680");
    saveScreen(app->window(), QStringLiteral("junk-results-1040-") + qstring(language->file));
    app->window()->resize(size);
    click(find("action.primary"));
    EXPECT_TRUE(waitUntil([&] { return find("confirm.ok") && find("confirm.ok")->isVisible(); }));
    found << overflowing("junk confirmation");
    click(find("confirm.cancel"));

    for (const QString& line : found) ADD_FAILURE() << line.toStdString();
}

// Every screen a user meets in test mode speaks of the system the program runs on, in every
// language: no Mac, no Mac's tools, services or System Settings; the first screen and the junk
// intro name no Mac's folder either.
class LanguageMacWords : public LanguageWindow,
                         public ::testing::WithParamInterface<std::string_view> {};

TEST_P(LanguageMacWords, NoScreenSpeaksOfAMac) {
    startIn(std::string(GetParam()));
    EXPECT_TRUE(waitUntilStill(app->window()));  // the steps appear in turn
    QStringList found = macOrFolderTexts("onboarding");
    leaveOnboarding();
    show("junk");
    found << macOrFolderTexts("junk intro");
    for (const char* section : {"largeFiles", "uninstaller", "disk", "privacy"}) {
        show(section);
        found << macTexts(QStringLiteral("%1 intro").arg(section));
    }
    app->model()->select(AppSection::startup);
    EXPECT_TRUE(waitUntilStill(app->window()));
    found << macTexts("startup intro");
    click(find("intro.start"));
    EXPECT_TRUE(
        waitUntil([&] { return find("startup.filter") && find("startup.filter")->isVisible(); }));
    found << macTexts("startup list");

    show("privacy");
    click(find("intro.start"));
    EXPECT_TRUE(waitUntil([&] {
        return find("privacy.category.location") && find("privacy.category.location")->isVisible();
    }));
    found << macTexts("privacy list");
    click(find("privacy.category.location"));
    EXPECT_TRUE(waitUntil(
        [&] { return find("privacy.locationNote") && find("privacy.locationNote")->isVisible(); }));
    found << macTexts("privacy location");
    saveScreen(app->window(), QStringLiteral("privacy-location-") + qstring(language->file));

    // Each junk category's card, and its detail with the entries found.
    show("junk");
    click(find("intro.start"));
    EXPECT_TRUE(
        waitUntil([&] { return find("junk.toggleAll") && find("junk.toggleAll")->isVisible(); }));
    found << macTexts("junk results");
    for (lumora::engine::JunkCategoryID id : lumora::engine::allJunkCategoryIDs) {
        const QString card = QStringLiteral("junk.category.") + rawValue(id).data();
        if (!find(card) || !find(card)->isVisible()) continue;
        click(find(card));
        const QVariant title = find(card + QStringLiteral(".title"))->property("text");
        EXPECT_TRUE(waitUntil([&] {
            return find("junk.detail.title") &&
                   find("junk.detail.title")->property("text") == title;
        })) << card.toStdString();
        found << macTexts(QStringLiteral("junk %1").arg(card));
        if (id == lumora::engine::JunkCategoryID::xcode)
            saveScreen(app->window(), QStringLiteral("junk-developer-") + qstring(language->file));
    }
    found.removeDuplicates();
    for (const QString& line : found) ADD_FAILURE() << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageMacWords,
                         ::testing::Values("ru", "en", "de", "fr", "es", "it", "pt-BR", "pl", "tr",
                                           "ja", "ko", "zh-Hans"),
                         [](const auto& info) {
                             std::string name(info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The large files intro with five places, at the window's first size and its least: the column
// stands below the top margin, the start button whole inside the window, the art clear of the
// places card, and no text cut. Test mode lists the startup volume alone, so four chosen folders
// make the five rows of three volumes and two folders.
TEST_P(LanguageOverflow, TheLargeFilesIntroWithManyPlacesFits) {
    std::string code(GetParam());
    if (code == "widest") code = widestLanguage();
    startIn(code);
    leaveOnboarding();
    show("largeFiles");
    auto* large =
        qobject_cast<LargeFilesModel*>(&app->model()->sectionModel(AppSection::largeFiles));
    ASSERT_TRUE(large);
    // The folders chosen through the folder sheet: shown in it, then accepted.
    for (const char* folder :
         {"/home/Desktop", "/home/Downloads", "/home/Applications", "/home/Library"}) {
        large->pickFolder();
        QObject* sheet = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            sheet = app->window()->findChild<QObject*>("folder.sheet");
            return sheet && sheet->property("opened").toBool();
        }));
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(sample() + folder));
        auto* shown = qvariant_cast<QObject*>(large->folderPicker()->property("sheet"));
        ASSERT_TRUE(shown);
        ASSERT_TRUE(QMetaObject::invokeMethod(shown, "show", Q_ARG(QUrl, url)));
        click(find("folder.accept"));
        ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    }
    EXPECT_TRUE(waitUntil([&] { return find("largeFiles.volume.4") != nullptr; }));

    QStringList found;
    for (const QSize size : {QSize(1100, 720), QSize(1040, 680)}) {
        app->window()->resize(size);
        const QString screen = QStringLiteral("largeFiles intro, 5 places, %1×%2")
                                   .arg(size.width())
                                   .arg(size.height());
        found << overflowing(screen);
        const auto rect = [](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QQuickItem* column = find("intro.column");
        QQuickItem* start = find("intro.start");
        QQuickItem* card = find("largeFiles.placesCard");
        QQuickItem* art = find("sectionArt");
        ASSERT_TRUE(column && start && card && art);
        const QString where = qstring(language->code) + " / " + screen;
        if (rect(column).top() < rect(column->parentItem()).top() + 24 - 0.5)
            found << where + QStringLiteral(": the title stands above the top margin");
        if (rect(start).bottom() > app->window()->height() + 0.5)
            found << where + QStringLiteral(": the start button goes below the window");
        if (art->isVisible() && rect(art).intersects(rect(card)))
            found << where + QStringLiteral(": the art overlaps the places card");
        saveScreen(app->window(), QStringLiteral("largefiles-intro-places-%1-%2")
                                      .arg(qstring(language->file))
                                      .arg(size.width()));
    }
    for (const QString& line : found) ADD_FAILURE() << line.toStdString();
}

// Every statistic label shows whole: the uninstaller's four figures over an application at the
// window's first and least width, and the cards of the junk section's done screen.
TEST_P(LanguageOverflow, EveryStatisticLabelShowsWhole) {
    std::string code(GetParam());
    if (code == "widest") code = widestLanguage();
    startIn(code);
    leaveOnboarding();
    show("uninstaller");
    click(find("intro.start"));
    QQuickItem* application = nullptr;
    std::function<QQuickItem*(QQuickItem*)> firstApplication = [&](QQuickItem* item) {
        const QString name = item->objectName();
        if (item->isVisible() && name.startsWith(QLatin1String("uninstaller.app.")) &&
            !name.endsWith(QLatin1String(".check")))
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = firstApplication(child)) return found;
        return static_cast<QQuickItem*>(nullptr);
    };
    ASSERT_TRUE(
        waitUntil([&] { return (application = firstApplication(app->window()->contentItem())); }));
    click(application);
    ASSERT_TRUE(waitUntil([&] { return find("uninstaller.tile.3") != nullptr; }));

    QStringList found;
    // The labels looked at, so that none can pass by not being shown.
    const auto shown = [&](const QString& prefix, int count, const QString& screen) {
        for (int i = 0; i < count; ++i) {
            QQuickItem* label = find(prefix + QString::number(i));
            if (!label || !label->isVisible())
                found << qstring(language->code) + " / " + screen + ": no " + prefix +
                             QString::number(i);
        }
    };
    for (int width : {1100, 1040}) {
        app->window()->resize(width, 720);
        const QString screen = QStringLiteral("uninstaller figures at %1").arg(width);
        found << overflowing(screen);
        shown(QStringLiteral("uninstaller.tile."), 4, screen);
        saveScreen(
            app->window(),
            QStringLiteral("uninstaller-figures-%1-%2").arg(qstring(language->file)).arg(width));
    }
    app->window()->resize(1100, 720);

    show("junk");
    click(find("intro.start"));
    EXPECT_TRUE(
        waitUntil([&] { return find("junk.toggleAll") && find("junk.toggleAll")->isVisible(); }));
    click(find("action.primary"));
    ASSERT_TRUE(waitUntil([&] { return find("confirm.ok") && find("confirm.ok")->isVisible(); }));
    click(find("confirm.ok"));
    ASSERT_TRUE(waitUntil(
        [&] { return find("done.statLabel.2") && find("done.statLabel.2")->isVisible(); }));
    found << overflowing("junk done");
    shown(QStringLiteral("done.statLabel."), 3, "junk done");
    saveScreen(app->window(), QStringLiteral("junk-done-") + qstring(language->file));
    for (const QString& line : found) ADD_FAILURE() << line.toStdString();
}

// The large files results at the least window: the action bar's capsule, its switch, its button
// and its texts lie whole inside the window, and no text of the screen is cut. Test mode deletes
// for good, so its button says so; the bar of a removal to the Trash is held to the same by the
// large files view's tests.
TEST_P(LanguageOverflow, TheLargeFilesActionBarFitsTheLeastWindow) {
    std::string code(GetParam());
    if (code == "widest") code = widestLanguage();
    startIn(code);
    leaveOnboarding();
    show("largeFiles");
    auto* large =
        qobject_cast<LargeFilesModel*>(&app->model()->sectionModel(AppSection::largeFiles));
    ASSERT_TRUE(large);
    app->window()->resize(1040, 680);
    click(find("intro.start"));
    QQuickItem* bar = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        bar = find("largeFiles.actionBar");
        return bar && bar->isVisible() && large->phaseName() == QLatin1String("results");
    }));
    ASSERT_FALSE(large->deleteImmediately());
    const QString screen = QStringLiteral("largeFiles results at 1040×680");
    QStringList found = overflowing(screen);

    // The capsule is the bar's one item; its shadows reach past it by design.
    ASSERT_FALSE(bar->childItems().isEmpty());
    std::vector<QQuickItem*> controls{bar->childItems().first(), find("action.primary"),
                                      find("largeFiles.deleteImmediately")};
    std::function<void(QQuickItem*)> texts = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (item->inherits("QQuickText") && item->width() > 0) controls.push_back(item);
        for (QQuickItem* child : item->childItems()) texts(child);
    };
    texts(bar);
    for (QQuickItem* control : controls) {
        ASSERT_TRUE(control);
        const QRectF box =
            control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        if (box.left() < -0.5 || box.right() > app->window()->width() + 0.5)
            found << QStringLiteral("%1 / %2: «%3» (%4) reaches %5 to %6, past the window")
                         .arg(qstring(language->code), screen,
                              control->objectName().isEmpty() ? control->property("text").toString()
                                                              : control->objectName(),
                              QString::fromUtf8(control->metaObject()->className()))
                         .arg(box.left())
                         .arg(box.right());
    }
    saveScreen(app->window(),
               QStringLiteral("largefiles-action-bar-%1-1040").arg(qstring(language->file)));
    for (const QString& line : found) ADD_FAILURE() << line.toStdString();
}

// A removal's toast as a section raises it.
struct RemovalToastCase {
    QString what;
    std::string text;
    ToastKind kind;
    bool offersTrash;
};

// The removal toasts with every count, in the interface language now set: large files' (files to
// the Trash, partly removed, gone already, changed, and failures of three reasons) and the
// uninstaller's (applications that did not quit first, then every count of the items).
std::vector<RemovalToastCase> removalToastsWithEveryCount() {
    using lumora::engine::FailureKind;
    lumora::engine::CleanReport report;
    report.removedCount = 12;
    report.removedBytes = 888'800'000'000;
    report.alreadyGone = {"/x/d", "/x/e"};
    report.changed = {"/x/g"};
    report.failures = {{"/x/f", "", FailureKind::noPermission, true, 52'000'000},
                       {"/x/h", "", FailureKind::noTrash},
                       {"/x/i", "", FailureKind::unanswered}};
    report.removedBytes += report.partlyFreedBytes();
    const largefiles::RemovalToast large = largefiles::removalToast(report, true);

    UninstallOutcome outcome;
    outcome.skippedNames = {"Microsoft Excel", "Zoom"};
    outcome.excludedCount = 3;
    outcome.folderFailures = failureCounts({{"/x/j", "", FailureKind::notReadable},
                                            {"/x/k", "", FailureKind::notReadable},
                                            {"/x/l", "", FailureKind::notReadable},
                                            {"/x/m", "", FailureKind::inUse}});
    outcome.removedBytes = 888'852'000'000;
    outcome.removedCount = 12;
    outcome.alreadyGone = 2;
    outcome.partlyRemoved = 1;
    outcome.partlyFreed = 52'000'000;
    outcome.changed = 1;
    const UninstallToast uninstall = uninstallToast(outcome);
    return {{"large files", large.text.toStdString(), large.kind, large.offersTrash},
            {"uninstaller", uninstall.text, uninstall.kind, uninstall.offersTrash}};
}

// Removal toasts with every count, at the least window and at the first size: each lies inside
// the content area beside the sidebar, its text folded onto lines there and shown whole (the
// failures' reasons, said last, too), its Trash button whole inside it.
TEST_P(LanguageOverflow, EveryRemovalToastFoldsInsideTheContentArea) {
    std::string code(GetParam());
    if (code == "widest") code = widestLanguage();
    startIn(code);
    leaveOnboarding();
    const auto rect = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    QQuickItem* sidebar = find("sidebar");
    ASSERT_TRUE(sidebar);
    QStringList found;
    for (const RemovalToastCase& toast : removalToastsWithEveryCount()) {
        ASSERT_TRUE(toast.offersTrash) << toast.what.toStdString();
        for (const QSize size : {QSize(1040, 680), QSize(1100, 720)}) {
            app->window()->resize(size);
            const QString where = QStringLiteral("%1 / %2 toast at %3×%4")
                                      .arg(qstring(language->code), toast.what)
                                      .arg(size.width())
                                      .arg(size.height());
            QQuickItem* shown = restingToast(toast.text, toast.kind, size);
            ASSERT_TRUE(shown) << where.toStdString();
            QQuickItem* text = find("toast.text");
            QQuickItem* button = find("toast.trash");
            ASSERT_TRUE(text && button);
            const QRectF box = rect(shown);
            const QRectF inside = box.adjusted(-0.5, -0.5, 0.5, 0.5);
            if (box.left() < rect(sidebar).right() || box.right() > size.width() + 0.5 ||
                box.top() < 0)
                found << where +
                             QStringLiteral(": the toast reaches %1 to %2, past the content area")
                                 .arg(box.left())
                                 .arg(box.right());
            if (text->property("text").toString() != QString::fromStdString(toast.text) ||
                text->property("truncated").toBool() ||
                text->property("contentWidth").toDouble() > text->width() + 0.5 ||
                text->property("contentHeight").toDouble() > text->height() + 0.5 ||
                !inside.contains(rect(text)))
                found << where + QStringLiteral(": its text is cut: «%1»")
                                     .arg(text->property("text").toString());
            const QList<QQuickItem*> labels = button->childItems();
            const bool titleWhole = std::all_of(labels.begin(), labels.end(), [&](QQuickItem* c) {
                return !c->inherits("QQuickText") || c->implicitWidth() <= button->width() + 0.5;
            });
            if (!button->isVisible() || !inside.contains(rect(button)) || !titleWhole)
                found << where + QStringLiteral(": its Trash button is cut");
            saveScreen(
                app->window(),
                QStringLiteral("toast-%1-%2-%3")
                    .arg(toast.what == QLatin1String("uninstaller") ? "uninstaller" : "largefiles",
                         qstring(language->file))
                    .arg(size.width()),
                false);
        }
    }
    for (const QString& line : found) ADD_FAILURE() << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageOverflow,
                         ::testing::Values("widest", "ru", "en", "de", "fr", "es", "it", "pt-BR",
                                           "pl", "tr", "ja", "ko", "zh-Hans"),
                         [](const auto& info) {
                             std::string name(info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
