// The window's confirmation layer over the sections' real models: which section's panel the
// card shows while several ask at once, and the order in which a click beside the card lowers
// them all.
#include <QQuickItem>
#include <QTest>

#include <functional>
#include <vector>

#include "WindowFixture.h"
#include "app/kit/screens/ConfirmOverlay.h"
#include "app/sections/BuiltSections.h"
#include "app/sections/junk/JunkModel.h"
#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/privacy/PrivacyModel.h"
#include "app/sections/startup/StartupModel.h"
#include "app/sections/storage/DiskModel.h"
#include "app/sections/uninstaller/UninstallerModel.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

class ConfirmWindow : public WindowFixture {
  protected:
    struct Asker {
        const char* name;
        ConfirmRequest* request;
        std::function<void()> raise;
    };

    template <class Model>
    Model* modelOf(AppSection section) {
        auto* found = qobject_cast<Model*>(&app->model()->sectionModel(section));
        EXPECT_TRUE(found) << rawValue(section);
        return found;
    }

    // The window's askers, in the order of precedence.
    std::vector<Asker> askers() {
        auto* junk = modelOf<JunkModel>(AppSection::junk);
        auto* uninstaller = modelOf<UninstallerModel>(AppSection::uninstaller);
        auto* disk = modelOf<DiskModel>(AppSection::disk);
        auto* privacy = modelOf<PrivacyModel>(AppSection::privacy);
        auto* startup = modelOf<StartupModel>(AppSection::startup);
        auto* largeFiles = modelOf<LargeFilesModel>(AppSection::largeFiles);
        return {
            {"junk consent", junk->consentRequest(), [=] { junk->setAskingConsent(true); }},
            {"junk", junk->confirmRequest(), [=] { junk->setConfirming(true); }},
            {"uninstaller", uninstaller->confirmRequest(),
             [=] { uninstaller->setConfirming(true); }},
            {"disk", disk->confirmRequest(), [=] { disk->setConfirming(true); }},
            {"privacy", privacy->confirmRequest(), [=] { privacy->setConfirming(true); }},
            {"startup", startup->confirmRequest(), [=] { startup->setConfirming(true); }},
            {"largeFiles", largeFiles->confirmRequest(), [=] { largeFiles->setConfirming(true); }},
        };
    }
    ConfirmState* overlay() const {
        QQuickItem* item = find("confirmOverlay");
        return item ? item->findChild<ConfirmState*>() : nullptr;
    }
    const char* shown(const std::vector<Asker>& all) const {
        for (const Asker& asker : all)
            if (overlay()->panel() && overlay()->panel()->request() == asker.request)
                return asker.name;
        return "none";
    }
};

TEST_F(ConfirmWindow, TheFirstAskerInPrecedenceTakesTheCardAndADismissalLowersAllInThatOrder) {
    start(builtSections());
    ASSERT_TRUE(overlay());
    const std::vector<Asker> all = askers();
    ASSERT_FALSE(HasFailure());

    // Raised from the last to the first: each newcomer outranks what the card shows.
    for (auto asker = all.rbegin(); asker != all.rend(); ++asker) {
        asker->raise();
        EXPECT_TRUE(overlay()->up());
        EXPECT_STREQ(shown(all), asker->name);
    }
    // The card rises on the theme's spring, however slowly its frames come: until it has, the
    // panel is not shown and a click beside it reaches the window beneath.
    save("window-confirm-consent");
    ASSERT_TRUE(find("junk.consent.fullDiskAccess"));  // the section's own panel is on the card
    EXPECT_TRUE(waitUntil([&] { return find("junk.consent.fullDiskAccess")->isVisible(); }));
    ASSERT_TRUE(waitUntilStill(app->window()));

    std::vector<std::string> lowered;
    for (const Asker& asker : all) {
        QObject::connect(asker.request, &ConfirmRequest::raisedChanged, asker.request,
                         [&lowered, asker] {
                             if (!asker.request->raised()) lowered.emplace_back(asker.name);
                         });
    }
    QTest::mouseClick(app->window(), Qt::LeftButton, {}, QPoint(20, 20));  // beside the card
    EXPECT_FALSE(overlay()->up());
    EXPECT_EQ(lowered, (std::vector<std::string>{"junk consent", "junk", "uninstaller", "disk",
                                                 "privacy", "startup", "largeFiles"}));

    // Raised from the first to the last: the first keeps the card.
    for (const Asker& asker : all) {
        asker.raise();
        EXPECT_STREQ(shown(all), "junk consent") << asker.name;
    }
}

}  // namespace
