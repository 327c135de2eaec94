#pragma once
// An object's way to the shared icon cache (IconCache.h): an icon the cache holds comes at once;
// one it must fetch is handed to the object later on the object's own thread (one whose disk does
// not answer, once it answers again), and never once the ticket is gone, which the object's going
// takes with it. Owned and used on the object's thread.
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace lumora::app {

class IconTicket {
  public:
    explicit IconTicket(QObject* receiver);
    ~IconTicket();
    IconTicket(const IconTicket&) = delete;
    IconTicket& operator=(const IconTicket&) = delete;

    // The icon when the cache holds it; else none, and `shown` runs with it on the receiver's
    // thread once it is fetched (never, should the fetch never end, or the ticket be gone).
    std::optional<QImage> ask(const QString& path, std::function<void(const QImage&)> shown);

  private:
    struct Holder;
    std::shared_ptr<Holder> holder_;
};

}  // namespace lumora::app
