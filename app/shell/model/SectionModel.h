// What the shell needs of a section's model, so that sections plug in as they come: whether it
// is busy (scanning, cleaning or loading), stopping its scan when the user leaves it, the phase
// its screen is in (the header shows its title, back button and search field by it), its
// search text, the way back to its intro, whether it waits for applications to quit, and the
// QML view the content area shows for it.
//
// A section that is not built yet has this plain model: never busy, nothing to stop, always
// at its intro with an empty search, and no view.
#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/kit/theme/AppSection.h"

namespace lumora::app {

class AppModel;

class SectionModel : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // True in the phases the application counts as busy.
    virtual bool isBusy() const { return false; }
    // Stops a running scan; called when the large-files section is left.
    virtual void cancelScan() {}

    // The raw name of the screen's phase: "intro", then the section's own ("scanning",
    // "results", "loading", "list", "waitingForApps", …).
    virtual std::string_view phase() const { return "intro"; }
    // The text of the section's search field; the setter signals only a change.
    virtual std::string search() const { return {}; }
    virtual void setSearch(const std::string&) {}
    // The header's back action: the section returns to its intro screen.
    virtual void resetToIntro() {}
    // The junk section holds part of a clean back until applications quit.
    virtual bool hasWaitingApps() const { return false; }
    // The section's root view (a QML file); empty while the section has none.
    virtual QUrl view() const { return {}; }

  signals:
    void busyChanged();
    void phaseChanged();
    void searchChanged();
    void waitingAppsChanged();
};

// Makes a section's model with the application model it reports to.
using SectionFactory = std::function<std::unique_ptr<SectionModel>(AppModel&)>;
using SectionFactories = std::map<AppSection, SectionFactory>;

}  // namespace lumora::app
