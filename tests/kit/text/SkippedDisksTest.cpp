// The skipped-disks line names its places in the order every list shows names.
#include "app/kit/text/SkippedDisks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ListedNames.h"

namespace lumora::app {
namespace {

// Given as paths or as shown, in the order the walk passed them over, the places come in the
// interface language's order: Turkish puts «~/Çevrim» before «~/Kopuk», not after «~/Remote».
TEST(SkippedDisks, PlacesAreNamedInTheInterfaceLanguagesOrder) {
    const std::string home = "/home/u";
    for (const lumora::testing::ListedNames& c : lumora::testing::listedNames()) {
        SCOPED_TRACE(c.locale);
        lumora::testing::SortLanguage language(c.locale);
        std::vector<std::string> paths;
        QStringList shown, expected;
        for (const std::string& name : lumora::testing::namesAsFound()) {
            paths.push_back(home + "/" + name);
            shown << QString::fromStdString("~/" + name);
        }
        for (const std::string& name : c.ordered) expected << QString::fromStdString("~/" + name);
        const QString line = "Диск не отвечает, пропущено: " + expected.join(", ");
        EXPECT_EQ(skippedDisksText(paths, home), line);
        EXPECT_EQ(skippedDisksText(shown), line);
    }
    lumora::testing::SortLanguage turkish("tr_TR");
    EXPECT_EQ(skippedDisksText({"~/Kopuk", "~/Remote", "~/Çevrim"}),
              "Диск не отвечает, пропущено: ~/Çevrim, ~/Kopuk, ~/Remote");
    EXPECT_EQ(skippedDisksText(QStringList{}), "");
}

}  // namespace
}  // namespace lumora::app
