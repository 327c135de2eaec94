/*
 * Runs the probe at once or detached, and keeps its last answer.
 */
#include "app/shell/model/AccessWatch.h"

#include <utility>

namespace lumora::app {

AccessWatch::AccessWatch(Dispatcher& dispatcher, Probe probe, Runs runs, QObject* parent)
    : QObject(parent), probe_(std::move(probe)), runs_(runs), reads_(dispatcher) {}

void AccessWatch::ask() {
    if (runs_ == Runs::atOnce) {
        take(probe_());
        return;
    }
    if (reads_.isOut(key)) {
        again_ = true;
        return;
    }
    again_ = false;
    reads_.ask<bool>(key, probe_, [this](bool granted) { take(granted); });
}

void AccessWatch::take(bool granted) {
    answer_ = granted;
    // Asking again comes before the signal, so slots of answered() find settled() false while a
    // newer answer is still due.
    if (again_) ask();
    emit answered();
}

}  // namespace lumora::app
