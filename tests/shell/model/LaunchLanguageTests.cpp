// The interface language chosen at start-up: the stored choice when it is one of the twelve,
// else the first desktop language that maps to one, else Russian.
#include <gtest/gtest.h>

#include "app/shell/model/LaunchLanguage.h"

namespace {

using lumora::app::launchLanguage;

TEST(LaunchLanguage, StoredChoiceThenDesktopThenRussian) {
    struct Case {
        const char* name;
        std::vector<std::string> stored;
        std::vector<std::string> desktop;
        std::string chosen;
    };
    const std::vector<Case> cases{
        {"stored code", {"de"}, {"fr-FR"}, "de"},
        {"stored code with a script", {"zh-Hans"}, {}, "zh-Hans"},
        {"only the first stored code counts", {"xx", "de"}, {}, "ru"},
        {"stored unknown code", {"sv"}, {"it_IT"}, "it"},
        {"stored code compared exactly", {"DE"}, {}, "ru"},
        {"desktop pt_BR", {}, {"pt_BR"}, "pt-BR"},
        {"desktop zh_CN", {}, {"zh_CN"}, "zh-Hans"},
        {"desktop zh-Hans-CN", {}, {"zh-Hans-CN"}, "zh-Hans"},
        {"desktop traditional Chinese", {}, {"zh-Hant-TW", "zh_TW", "ja_JP"}, "ja"},
        {"desktop de_AT", {}, {"de_AT"}, "de"},
        {"desktop en_US", {}, {"en_US"}, "en"},
        {"desktop POSIX name", {}, {"pl_PL.UTF-8"}, "pl"},
        {"first desktop language that maps", {}, {"sv-SE", "nb", "ko-KR", "de"}, "ko"},
        {"desktop C locale", {}, {"C"}, "ru"},
        {"none", {}, {}, "ru"},
    };
    for (const Case& c : cases) EXPECT_EQ(launchLanguage(c.stored, c.desktop), c.chosen) << c.name;
}

}  // namespace
