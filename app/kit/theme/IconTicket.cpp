#include "app/kit/theme/IconTicket.h"

#include <QMetaObject>
#include <QObject>

#include <mutex>

#include "app/kit/theme/IconCache.h"

namespace lumora::app {

// Shared with the fetches: the receiver while the ticket lives.
struct IconTicket::Holder {
    std::mutex lock;
    QObject* receiver;  // under `lock`; none once the ticket is gone
};

IconTicket::IconTicket(QObject* receiver) : holder_(new Holder{{}, receiver}) {}

IconTicket::~IconTicket() {
    std::lock_guard guard(holder_->lock);
    holder_->receiver = nullptr;
}

std::optional<QImage> IconTicket::ask(const QString& path,
                                      std::function<void(const QImage&)> shown) {
    if (std::optional<QImage> held = iconCache().cached(path)) return held;
    iconCache().icon(
        path,
        [holder = holder_, shown = std::move(shown)](const QImage& icon) {
            // Posted while the receiver is known to live: its going drops what is still posted.
            std::lock_guard guard(holder->lock);
            if (!holder->receiver) return;
            QMetaObject::invokeMethod(
                holder->receiver, [shown, icon] { shown(icon); }, Qt::QueuedConnection);
        },
        [holder = holder_] {
            std::lock_guard guard(holder->lock);
            return holder->receiver != nullptr;
        });
    return std::nullopt;
}

}  // namespace lumora::app
