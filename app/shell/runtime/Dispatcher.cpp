#include "app/shell/runtime/Dispatcher.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <thread>

namespace lumora::app {

void Dispatcher::detached(std::function<void()> work) {
    std::thread(std::move(work)).detach();
}

void QtDispatcher::background(std::function<void()> work) {
    QThreadPool::globalInstance()->start(std::move(work));
}

void QtDispatcher::main(std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

}  // namespace lumora::app
