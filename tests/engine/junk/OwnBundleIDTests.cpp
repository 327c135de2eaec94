/*
 * Checks the two questions that recognise the program's own items, one by an item's name and one
 * by its owner. Each row sets the own identifier and expects both answers, which are independent:
 * a name can match without an owner, and an owner without a matching name.
 */
#include "engine/junk/OwnBundleID.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lumora::kit {
namespace {

// Letter case does not matter, but com.zelto.Lumor, one letter short, does not match. A removed
// owner counts by its identifier; a shared one does not, even when its name equals the own
// identifier.
TEST(OwnBundleID, NamesAndOwnersThatBeginWithTheOwnIdentifier) {
    const InstalledApp own("/Applications/Lumora.app", "Lumora", "com.zelto.Lumora");
    const InstalledApp other("/Applications/Zelto.app", "Zelto", "com.zelto.other");
    struct Case {
        std::string ownID;
        std::string name;
        std::optional<FolderOwner> owner;
        bool begins;
        bool isOwner;
    } cases[] = {
        {"com.zelto.Lumora", "com.zelto.Lumora.Helper", std::nullopt, true, false},
        {"com.zelto.Lumora", "COM.ZELTO.LUMORA", FolderOwner::app(own), true, true},
        {"com.zelto.Lumora", "com.zelto.Lumor", FolderOwner::app(other), false, false},
        {"com.zelto.Lumora", "Lumora",
         FolderOwner::removed({"Lumora", "com.zelto.lumora.beta", std::nullopt, true}), false,
         true},
        {"com.zelto.Lumora", "Gone",
         FolderOwner::removed({"Gone", std::nullopt, std::nullopt, false}), false, false},
        {"com.zelto.Lumora", "Zelto", FolderOwner::shared("com.zelto.Lumora"), false, false},
        // Without an own identifier nothing is the program's.
        {"", "com.zelto.Lumora", FolderOwner::app(own), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownID + " " + c.name);
        ScanEnvironment env;
        env.ownBundleID = c.ownID;
        EXPECT_EQ(OwnBundleID::begins(c.name, env), c.begins);
        EXPECT_EQ(OwnBundleID::isOwner(c.owner, env), c.isOwner);
    }
}

}  // namespace
}  // namespace lumora::kit
