#pragma once
// The gallery's stand-in for a section that asks for confirmation: raised from the start, so the
// confirmation layer shows its card; a dismissal lowers it.
#include "app/kit/screens/ConfirmRequest.h"

#include <QObject>

namespace lumora::gallery {

class SampleConfirmation : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;
    bool confirming() const { return confirming_; }
    void setConfirming(bool on) {
        if (on == confirming_) return;
        confirming_ = on;
        emit confirmingChanged();
    }
    app::ConfirmRequest* request() { return &request_; }

  signals:
    void confirmingChanged();

  private:
    bool confirming_ = true;
    app::ConfirmRequest request_{this, &SampleConfirmation::confirming,
                                 &SampleConfirmation::setConfirming,
                                 &SampleConfirmation::confirmingChanged};
};

}  // namespace lumora::gallery
