/*
 * Tracks which confirmation panel is up: the first in list order whose request is raised. Changes
 * to a panel go through watch, changes to a request straight to evaluate, which updates the shown
 * panel and emits changed, plus raised when a panel newly comes to the front.
 */
#include "app/kit/screens/ConfirmOverlay.h"

namespace lumora::app {

QQmlListProperty<ConfirmPanel> ConfirmState::panels() {
    // No data pointer is needed: the callbacks reach the state through the list's object.
    return {this,
            nullptr,
            &ConfirmState::append,
            &ConfirmState::count,
            &ConfirmState::at,
            &ConfirmState::clear};
}

void ConfirmState::append(QQmlListProperty<ConfirmPanel>* list, ConfirmPanel* panel) {
    static_cast<ConfirmState*>(list->object)->addPanel(panel);
}

qsizetype ConfirmState::count(QQmlListProperty<ConfirmPanel>* list) {
    return static_cast<ConfirmState*>(list->object)->panels_.size();
}

ConfirmPanel* ConfirmState::at(QQmlListProperty<ConfirmPanel>* list, qsizetype index) {
    return static_cast<ConfirmState*>(list->object)->panels_.value(index);
}

void ConfirmState::clear(QQmlListProperty<ConfirmPanel>* list) {
    auto* state = static_cast<ConfirmState*>(list->object);
    state->panels_.clear();
    // With no panels left, this drops the old request connections and takes the overlay down.
    state->watch();
}

void ConfirmState::addPanel(ConfirmPanel* panel) {
    if (!panel) return;
    panels_.append(panel);
    // A panel's request is usually bound after the panel joins the list.
    connect(panel, &ConfirmPanel::changed, this, &ConfirmState::watch);
    watch();
}

void ConfirmState::setSound(SoundPlayer* sound) {
    if (sound == sound_) return;
    sound_ = sound;
    emit soundChanged();
}

// Subscribes to every request's change, and takes the state the requests are in now.
void ConfirmState::watch() {
    // Dropping the old connections first keeps a request from being connected twice and stops
    // following one that a panel has replaced.
    for (const QMetaObject::Connection& c : watched_) disconnect(c);
    watched_.clear();
    for (const QPointer<ConfirmPanel>& panel : panels_) {
        if (ConfirmRequest* request = panel ? panel->request() : nullptr) {
            watched_.push_back(
                connect(request, &ConfirmRequest::raisedChanged, this, &ConfirmState::evaluate));
        }
    }
    evaluate();
    emit changed();  // the shown panel's component may have changed too
}

ConfirmPanel* ConfirmState::firstRaised() const {
    for (const QPointer<ConfirmPanel>& panel : panels_) {
        if (panel && panel->request() && panel->request()->raised()) return panel;
    }
    return nullptr;
}

void ConfirmState::evaluate() {
    if (dismissing_) return;
    ConfirmPanel* first = firstRaised();
    const bool up = first != nullptr;
    // A change of front panel counts as fresh too: with A and B both raised, lowering A alone
    // emits raised for B.
    const bool fresh = up && (!up_ || first != shown_);
    // When nothing is raised, the last panel stays in shown_ and only up_ falls.
    ConfirmPanel* shown = up ? first : shown_.data();
    if (up == up_ && shown == shown_) return;
    up_ = up;
    shown_ = shown;
    emit changed();
    if (fresh) emit raised();
}

void ConfirmState::playFailure() const {
    if (sound_) sound_->play(SoundCue::failure);
}

void ConfirmState::dismiss() {
    // Lowering a request can call evaluate through raisedChanged. Without this flag, lowering A
    // while B is still raised would bring B up for a moment and emit raised.
    dismissing_ = true;
    for (const QPointer<ConfirmPanel>& panel : panels_) {
        ConfirmRequest* request = panel ? panel->request() : nullptr;
        if (!request || !request->raised()) continue;
        // The sound is asked for once per raised request, and not at all when none is raised.
        playFailure();
        request->lower();
    }
    dismissing_ = false;
    evaluate();
}

bool ConfirmState::escape() {
    dismiss();
    // Escape counts as handled even when there was nothing to dismiss.
    return true;
}

}  // namespace lumora::app
