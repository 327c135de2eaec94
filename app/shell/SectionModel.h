// What the application model needs of a section's model, so that sections plug in as they
// come: whether it is busy (scanning, cleaning or loading), and stopping its scan when the user
// leaves it. A section that is not built yet has this plain model: never busy, nothing to stop.
#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <memory>

#include "app/kit/AppSection.h"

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

  signals:
    void busyChanged();
};

// Makes a section's model with the application model it reports to.
using SectionFactory = std::function<std::unique_ptr<SectionModel>(AppModel&)>;
using SectionFactories = std::map<AppSection, SectionFactory>;

}  // namespace lumora::app
