// A presenter taking a new model: the old model's connections to the presenter go, each given
// signal of the new model is passed on as the presenter's `changed`, and the presenter then says
// once that its model and everything it shows changed. The same model again changes nothing.
// Header only; GUI thread only.
#pragma once

#include <QObject>
#include <QPointer>

namespace lumora::app {

template <class Presenter, class Model, class... Changes>
void followModel(Presenter& presenter, QPointer<Model>& held, Model* model, Changes... changes) {
    if (model == held) return;
    if (held) QObject::disconnect(held, nullptr, &presenter, nullptr);
    held = model;
    if (held) (QObject::connect(held.data(), changes, &presenter, &Presenter::changed), ...);
    emit presenter.modelChanged();
    emit presenter.changed();
}

}  // namespace lumora::app
