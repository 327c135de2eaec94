#pragma once
// A section model's request for confirmation: raised while one Bool flag of its owner is set,
// lowered through the owner's own setter (which notifies only on a change). The owner makes it
// as a member, parents it, and shows it as a constant property; the confirmation layer watches
// requests, so a panel is tied to its flag by type rather than by a property's name.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <functional>

namespace lumora::app {

class ConfirmRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a section model owns its requests")
    Q_PROPERTY(bool raised READ raised NOTIFY raisedChanged)

  public:
    // Follows `owner`'s flag: `read` gives it, `changed` is its change signal, `write` sets it.
    template <class Owner>
    ConfirmRequest(Owner* owner, bool (Owner::*read)() const, void (Owner::*write)(bool),
                   void (Owner::*changed)())
        : QObject(owner),
          read_([owner, read] { return (owner->*read)(); }),
          lower_([owner, write] { (owner->*write)(false); }) {
        connect(owner, changed, this, &ConfirmRequest::raisedChanged);
    }

    bool raised() const { return read_(); }
    // Clears the owner's flag through its setter.
    void lower() { lower_(); }

  signals:
    void raisedChanged();

  private:
    std::function<bool()> read_;
    std::function<void()> lower_;
};

}  // namespace lumora::app
