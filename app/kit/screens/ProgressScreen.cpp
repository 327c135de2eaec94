/*
 * Turns raw progress and texts into the values the progress screen shows. Each setter stores its
 * input, announces it and notes it in the batch, whose callback runs show; that copies the inputs
 * into the shown values in one go. Display holds the peak: record raises it, while displayed only
 * reads it.
 */
#include "app/kit/screens/ProgressScreen.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

#include "app/kit/text/Lumora.h"

namespace lumora::app::progress {

// A NaN fails the comparison and passes through, for displayed and record to handle. Once started,
// 0.03 becomes 0.07 while 0.2 stays.
double Display::shown(double progress) const {
    return started && progress <= startFloor ? startFloor : progress;
}

double Display::displayed(double progress) const {
    const double value = shown(progress);
    return std::isnan(value) ? peak : std::max(peak, value);
}

void Display::record(double progress) {
    const double value = shown(progress);
    if (!std::isnan(value)) peak = std::max(peak, value);
}

std::int64_t percent(double displayed) {
    const double value = displayed * 100;
    // Beyond the 64-bit range (no caller's progress reaches it) the percentage saturates.
    constexpr double limit = 9.2e18;
    // The negated comparison also catches NaN, for which any ordering is false, so it never
    // reaches llround.
    if (!(value < limit)) return std::numeric_limits<std::int64_t>::max();
    if (!(value > -limit)) return std::numeric_limits<std::int64_t>::min();
    return std::llround(value);  // halves away from zero
}

double arcEnd(double displayed) {
    return std::max(displayed, stubArc);
}

Title title(const QString& verb, std::int64_t percent) {
    const QString format = Lumora::tr("%1 · %2%");
    // Splitting at the number gives a lead of "<verb> · " and a rest of "42%". The verb is
    // replaced in both halves because a translation may put it after the number.
    const qsizetype number = format.indexOf(QStringLiteral("%2"));
    // The verb goes in last, so a "%" in it is never taken for a placeholder.
    return {QString(format.left(number)).replace(QStringLiteral("%1"), verb),
            QString(format.mid(number))
                .replace(QStringLiteral("%2"), QString::number(percent))
                .replace(QStringLiteral("%1"), verb)};
}

}  // namespace lumora::app::progress

namespace lumora::app {

ProgressModel::ProgressModel(QObject* parent)
    : QObject(parent), batch_(this, [this](bool animated) {
          show(animated ? progress::pathAnimation : progress::Animation{});
      }) {}

void ProgressModel::setProgress(double progress) {
    // NaN never equals itself, so without the second test a repeated NaN would signal each time.
    const bool same = progress == progress_ || (std::isnan(progress) && std::isnan(progress_));
    if (same) return;
    progress_ = progress;
    // Recorded here rather than in show, so a high value overwritten before the batch is shown
    // still counts toward the peak.
    if (batch_.isReady()) display_.record(progress);
    emit inputChanged();
    batch_.note(false);
}

void ProgressModel::setVerb(const QString& verb) {
    if (verb == verb_) return;
    verb_ = verb;
    emit inputChanged();
    batch_.note(false);
}

void ProgressModel::setAmount(const QString& amount) {
    if (amount == amount_) return;
    amount_ = amount;
    emit inputChanged();
    batch_.note(false);
}

void ProgressModel::setPath(const QString& path) {
    if (path == path_) return;
    path_ = path;
    emit inputChanged();
    batch_.note(true);
}

void ProgressModel::componentComplete() {
    batch_.ready();
    // The first pass puts up the initial values at once, without the floor; the second animates
    // the step to it. Made with progress 0, the percentage goes from 0 to 7 and the arc from 0.005
    // to 0.07.
    show({});
    display_.started = true;
    show(progress::startAnimation);
}

void ProgressModel::show(progress::Animation animation) {
    if (animation != animation_) {
        animation_ = animation;
        emit animationChanged();
    }
    const double displayed = display_.displayed(progress_);
    arcEnd_ = progress::arcEnd(displayed);
    percent_ = progress::percent(displayed);
    title_ = progress::title(verb_, percent_);
    shownAmount_ = amount_;
    shownPath_ = path_;
    emit shownChanged();
}

}  // namespace lumora::app
