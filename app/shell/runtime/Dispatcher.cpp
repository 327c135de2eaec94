#include "app/shell/runtime/Dispatcher.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace lumora::app {
void QtDispatcher::background(std::function<void()> work) {
    QThreadPool::globalInstance()->start(std::move(work));
}

void QtDispatcher::main(std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

}  // namespace lumora::app
