#pragma once
// The one confirmation layer of the window. It watches the requests of the panels it is given, in
// the order of precedence (the window lists them: the junk section's consent prompt, then the
// confirmations of junk, uninstaller, storage, privacy, startup items and large files), and is up
// exactly while at least one is raised; the card shows the panel of the first raised request.
// Dismissal (a click beside the card, or Escape, which it always takes) lowers every raised
// request in that same order through its owner's setter, playing the failure cue once for each.
#include "app/kit/screens/ConfirmPanel.h"
#include "app/kit/sound/SoundPlayer.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <vector>

namespace lumora::app {

class ConfirmState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // In the order of precedence, which is also the order of dismissal.
    Q_PROPERTY(QQmlListProperty<lumora::app::ConfirmPanel> panels READ panels)
    // The engine the failure cue plays on; dismissal is silent without one.
    Q_PROPERTY(lumora::app::SoundPlayer* sound READ sound WRITE setSound NOTIFY soundChanged)
    Q_PROPERTY(bool up READ up NOTIFY changed)
    // The panel of the first raised request; while the overlay goes down it keeps the last one,
    // so the card leaves with its content.
    Q_PROPERTY(QQmlComponent* component READ component NOTIFY changed)

  public:
    using QObject::QObject;

    QQmlListProperty<ConfirmPanel> panels();
    void addPanel(ConfirmPanel* panel);
    SoundPlayer* sound() const { return sound_; }
    void setSound(SoundPlayer* sound);
    bool up() const { return up_; }
    // The panel on the card, or none before the first one came up.
    ConfirmPanel* panel() const { return shown_; }
    QQmlComponent* component() const { return shown_ ? shown_->component() : nullptr; }

    // Lowers every raised request, in the order of precedence, with the failure cue for each.
    Q_INVOKABLE void dismiss();
    // An Escape delivered to the overlay: dismisses; always handled.
    Q_INVOKABLE bool escape();

  signals:
    void soundChanged();
    void changed();
    // The overlay came up, or a different panel took the card: a fresh panel is shown.
    void raised();

  private:
    static void append(QQmlListProperty<ConfirmPanel>* list, ConfirmPanel* panel);
    static qsizetype count(QQmlListProperty<ConfirmPanel>* list);
    static ConfirmPanel* at(QQmlListProperty<ConfirmPanel>* list, qsizetype index);
    static void clear(QQmlListProperty<ConfirmPanel>* list);

    void watch();
    void evaluate();
    ConfirmPanel* firstRaised() const;
    void playFailure() const;

    QList<QPointer<ConfirmPanel>> panels_;
    std::vector<QMetaObject::Connection> watched_;
    QPointer<SoundPlayer> sound_;
    bool up_ = false;
    QPointer<ConfirmPanel> shown_;
    bool dismissing_ = false;  // the requests come down together: one evaluation at the end
};

}  // namespace lumora::app
