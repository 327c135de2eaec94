#include "app/shell/runtime/SystemClock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

namespace lumora::app {

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void SystemClock::sleep(Seconds seconds, const std::shared_ptr<ShellTask>& task,
                        std::function<void()> resume) {
    // One of the timer and the wake-up resumes the flow; the other finds nothing left to run.
    auto pending = std::make_shared<std::function<void()>>(std::move(resume));
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    auto fire = [pending, timer] {
        timer->stop();
        timer->deleteLater();
        if (auto run = std::exchange(*pending, nullptr)) run();
    };
    QObject::connect(timer, &QTimer::timeout, fire);
    // The task keeps its wake-up after this sleep ended, when the timer may be gone.
    auto wake = [timer = QPointer<QTimer>(timer), fire] {
        if (!timer) return;
        timer->stop();
        QMetaObject::invokeMethod(timer, fire, Qt::QueuedConnection);
    };
    if (task->isCancelled()) return wake();
    task->setWake(wake);
    // A timer counts milliseconds in an int: a longer sleep (24 days) ends at that bound, which
    // the shell's loops take as an early wake-up and sleep again.
    double milliseconds = std::clamp(std::ceil(seconds * 1000), 0.0, double(INT_MAX));
    timer->start(static_cast<int>(milliseconds));
}

}  // namespace lumora::app
