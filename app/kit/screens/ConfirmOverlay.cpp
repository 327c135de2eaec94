#include "app/kit/screens/ConfirmOverlay.h"

#include "app/kit/sound/SoundPlayer.h"

#include <QMetaProperty>
#include <QVariant>

namespace lumora::app {
namespace {

QMetaProperty propertyOf(const QObject* object, const char* name) {
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    return index >= 0 ? meta->property(index) : QMetaProperty();
}

}  // namespace

void ConfirmState::setApp(QObject* app) {
    if (app == app_) return;
    app_ = app;
    emit appChanged();
    watch();
    evaluate();
}

QObject* ConfirmState::sectionModel(const char* name) const {
    return app_ ? app_->property(name).value<QObject*>() : nullptr;
}

bool ConfirmState::flag(const ConfirmRoute& route) const {
    const QObject* model = sectionModel(route.model);
    return model && model->property(route.flag).toBool();
}

// Subscribes to every flag's change; asking for the models makes them.
void ConfirmState::watch() {
    for (const QMetaObject::Connection& c : watched_) disconnect(c);
    watched_.clear();
    for (const char* name : confirmModelOrder) sectionModel(name);
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("evaluate()"));
    for (const ConfirmRoute& route : confirmRoutes) {
        QObject* model = sectionModel(route.model);
        const QMetaProperty property = model ? propertyOf(model, route.flag) : QMetaProperty();
        if (property.hasNotifySignal()) {
            watched_.push_back(connect(model, property.notifySignal(), this, slot));
        }
    }
}

void ConfirmState::evaluate() {
    if (dismissing_) return;
    for (const char* name : confirmModelOrder) sectionModel(name);
    QString first;
    for (const ConfirmRoute& route : confirmRoutes) {
        if (flag(route)) {
            first = QString::fromLatin1(route.panel);
            break;
        }
    }
    const bool up = !first.isEmpty();
    const bool fresh = up && (!up_ || first != panel_);
    const QString panel = up ? first : panel_;
    if (up == up_ && panel == panel_) return;
    up_ = up;
    panel_ = panel;
    emit changed();
    if (fresh) emit raised();
}

void ConfirmState::playFailure() const {
    QObject* engine = app_ ? app_->property("sound").value<QObject*>() : nullptr;
    if (auto* sound = qobject_cast<SoundPlayer*>(engine)) {
        sound->play(SoundCue::failure);
    }
}

void ConfirmState::dismiss() {
    dismissing_ = true;
    for (const ConfirmRoute& route : confirmRoutes) {
        if (!flag(route)) continue;
        playFailure();
        QObject* model = sectionModel(route.model);
        propertyOf(model, route.flag).write(model, false);
    }
    dismissing_ = false;
    evaluate();
}

bool ConfirmState::escape() {
    dismiss();
    return true;
}

}  // namespace lumora::app
