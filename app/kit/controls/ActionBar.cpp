/*
 * Each setter stores its input, announces it and notes the change to the batch, with true only for
 * the total; the batch's callback, show, then copies all three inputs to the shown values in one
 * go.
 */
#include "app/kit/controls/ActionBar.h"

#include "app/kit/theme/Palette.h"

namespace lumora::app {

namespace actionBar {
QColor buttonShadow(bool enabled, const QColor& accent) {
    if (!enabled) return Qt::transparent;
    // The accent's own alpha is replaced, not multiplied, so a half-clear accent still glows at
    // 0.35.
    QColor shadow = accent;
    shadow.setAlphaF(0.35f);
    return shadow;
}
}  // namespace actionBar

ActionBarModel::ActionBarModel(QObject* parent)
    : QObject(parent), batch_(this, [this](bool animated) { show(animated); }) {}

void ActionBarModel::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    emit inputChanged();
    batch_.note(false);
}

void ActionBarModel::setTotal(const QString& total) {
    if (total == total_) return;
    total_ = total;
    emit inputChanged();
    batch_.note(true);
}

void ActionBarModel::setActionEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    emit inputChanged();
    batch_.note(false);
}

void ActionBarModel::show(bool animated) {
    // Announced before the new values, so handlers of shownChanged already read the right flag.
    if (animated != animated_) {
        animated_ = animated;
        emit animatedChanged();
    }
    shownCaption_ = caption_;
    shownTotal_ = total_;
    shownEnabled_ = enabled_;
    emit shownChanged();
}

QColor ActionBarStyle::barShadow() {
    return colors::black(0.45);
}

}  // namespace lumora::app
