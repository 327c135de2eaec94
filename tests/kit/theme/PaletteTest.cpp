/*
 * Pins the values each app section carries, from its raw name and title to its accent and gradient
 * colours, and the theme object that exposes them. One table of expected rows drives both the
 * section test and the palette test, so a changed value is edited in one place. The last tests
 * drive a live theme through its setters and watch its change signal and its animation flag.
 */
#include "app/kit/theme/AppSection.h"
#include "app/kit/theme/Palette.h"
#include "app/kit/theme/Theme.h"

#include <gtest/gtest.h>

namespace lumora::app {
namespace {

struct SectionRow {
    AppSection section;
    const char* raw;
    const char* title;
    const char* symbol;
    QColor accent, light, dark;
};

// The order is part of the expectation: row i is compared with allSections[i], so a section moved
// in one list must move in the other.
const SectionRow rows[] = {
    {AppSection::junk,
     "junk",
     "Сборка мусора",
     "washer",
     {91, 214, 232},
     {127, 228, 242},
     {44, 152, 194}},
    {AppSection::largeFiles,
     "largeFiles",
     "Большие файлы",
     "doc.text.magnifyingglass",
     {255, 180, 94},
     {255, 207, 133},
     {232, 134, 44}},
    {AppSection::uninstaller,
     "uninstaller",
     "Деинсталлятор",
     "square.grid.2x2",
     {168, 151, 255},
     {195, 183, 255},
     {122, 99, 238}},
    {AppSection::disk,
     "disk",
     "Хранилище",
     "internaldrive",
     {116, 222, 156},
     {162, 235, 180},
     {47, 166, 106}},
    {AppSection::privacy,
     "privacy",
     "Приватность",
     "hand.raised.fill",
     {255, 123, 114},
     {255, 156, 148},
     {224, 67, 63}},
    {AppSection::startup,
     "startup",
     "Автозапуск",
     "power",
     {130, 182, 255},
     {156, 200, 255},
     {63, 127, 230}},
    {AppSection::settings,
     "settings",
     "Настройки",
     "gearshape",
     {91, 214, 232},
     {163, 170, 181},
     {94, 100, 110}},
};

TEST(AppSection, SevenSectionsInSidebarOrderWithTheirValues) {
    // A fatal assertion, because the loop below indexes rows by the size of allSections and would
    // read past the table if that were longer.
    ASSERT_EQ(allSections.size(), std::size(rows));
    for (std::size_t i = 0; i < allSections.size(); ++i) {
        const SectionRow& row = rows[i];
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(allSections[i], row.section);
        EXPECT_EQ(rawValue(row.section), row.raw);
        // Closes the round trip: the raw name parses back to the section that produced it.
        EXPECT_EQ(sectionFromRawValue(row.raw), row.section);
        EXPECT_EQ(title(row.section), row.title);
        EXPECT_EQ(sidebarSymbol(row.section), row.symbol);
    }
}

TEST(AppSection, RawValuesParseExactlyAndCaseSensitively) {
    EXPECT_EQ(sectionFromRawValue("largeFiles"), AppSection::largeFiles);
    // Parsing neither trims blanks nor folds case, and an empty name yields no section instead of
    // a default one.
    for (const char* bad : {"Junk", "", "largefiles", " junk", "junk "}) {
        EXPECT_EQ(sectionFromRawValue(bad), std::nullopt) << '"' << bad << '"';
    }
}

TEST(Palette, AccentsAndGradientsAreOpaqueAndAsListed) {
    for (const SectionRow& row : rows) {
        SCOPED_TRACE(row.raw);
        const Palette palette{row.section};
        EXPECT_EQ(palette.accent(), row.accent);
        // The expected colours are built from three components, which QColor makes opaque, so
        // alpha 255 is stated here on its own as well.
        EXPECT_EQ(palette.accent().alpha(), 255);
        EXPECT_EQ(palette.gradient().light, row.light);
        EXPECT_EQ(palette.gradient().dark, row.dark);
    }
}

// Both accents are (91, 214, 232), but the light gradient ends differ: (163, 170, 181) for
// settings against (127, 228, 242) for junk. An accent therefore can't identify a section.
TEST(Palette, SettingsSharesJunkAccentButNotItsGradient) {
    const Palette junk{AppSection::junk};
    const Palette settings{AppSection::settings};
    EXPECT_EQ(settings.accent(), junk.accent());
    EXPECT_NE(settings.gradient().light, junk.gradient().light);
    EXPECT_NE(settings.gradient().dark, junk.gradient().dark);
}

TEST(Palette, DefaultIsJunkAndFixedColoursAreAsListed) {
    EXPECT_EQ(Palette{}.section, AppSection::junk);
    EXPECT_EQ(colors::base(), QColor(11, 12, 16));
    EXPECT_EQ(colors::text(), QColor(243, 244, 246));
    EXPECT_EQ(colors::warning(), QColor(255, 201, 138));
    // QColor keeps alpha as a 16-bit integer, so 0.64 comes back slightly rounded and needs a
    // tolerance.
    EXPECT_NEAR(colors::text(0.64).alphaF(), 0.64, 1e-4);
}

TEST(Theme, FollowsTheSectionAndNotifiesOnlyOnAChange) {
    Theme theme;
    EXPECT_EQ(theme.section(), "junk");
    EXPECT_EQ(theme.accent(), QColor(91, 214, 232));
    int changes = 0;
    QObject::connect(&theme, &Theme::sectionChanged, [&] { ++changes; });
    theme.setSection("disk");
    theme.setSection("disk");
    theme.setSection("Disk");  // not a section: ignored
    // Of the three calls only junk to disk counts. The repeated "disk" changes nothing, and "Disk"
    // fails the case-sensitive parse, leaving the disk accent in place.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(theme.accent(), QColor(116, 222, 156));
    EXPECT_EQ(theme.title("privacy"), "Приватность");
    EXPECT_EQ(theme.sections().size(), 7);
}

TEST(Theme, AnimationsLiveWhileActiveAndMotionNotReduced) {
    Theme theme;
    // Both inputs are set explicitly, so the result doesn't depend on the state a new theme starts
    // with.
    theme.setApplicationActive(true);
    theme.setReduceMotion(false);
    EXPECT_TRUE(theme.animationsLive());
    theme.setReduceMotion(true);
    EXPECT_FALSE(theme.animationsLive());
    // Motion is allowed again first, so that the final false comes from the inactive application
    // alone.
    theme.setReduceMotion(false);
    theme.setApplicationActive(false);
    EXPECT_FALSE(theme.animationsLive());
}

}  // namespace
}  // namespace lumora::app
