#include "app/kit/theme/FileIconProvider.h"

#include <memory>
#include <mutex>
#include <utility>

#include "app/kit/theme/FileIcon.h"
#include "app/kit/theme/IconCache.h"

namespace lumora::app {
namespace {

// One request's answer. Made and deleted on Qt's image reader thread; answered from whichever
// thread fetched the icon, through a slot it shares with the fetch, which forgets it once it is
// answered, cancelled or gone.
class FileIconResponse : public QQuickImageResponse {
  public:
    struct Slot {
        std::mutex lock;
        FileIconResponse* response = nullptr;  // none once answered, cancelled or gone
        QImage image;
    };

    FileIconResponse() : slot_(std::make_shared<Slot>()) { slot_->response = this; }
    ~FileIconResponse() override {
        std::lock_guard guard(slot_->lock);
        slot_->response = nullptr;
    }

    static void answer(const std::shared_ptr<Slot>& slot, const QImage& image) {
        std::lock_guard guard(slot->lock);
        FileIconResponse* response = std::exchange(slot->response, nullptr);
        if (!response) return;
        slot->image = image;
        emit response->finished();
    }
    // Whether Qt still waits for it: not answered, cancelled or gone.
    static bool wanted(const std::shared_ptr<Slot>& slot) {
        std::lock_guard guard(slot->lock);
        return slot->response != nullptr;
    }
    // No picture (its disk did not answer) is told as a failure: Qt keeps an image that loaded,
    // empty or not, and would show it again without asking, while a failed one is asked anew
    // when shown again.
    QString errorString() const override {
        std::lock_guard guard(slot_->lock);
        return slot_->image.isNull() && !slot_->response ? QStringLiteral("its disk did not answer")
                                                         : QString();
    }
    std::shared_ptr<Slot> slot() const { return slot_; }

    QQuickTextureFactory* textureFactory() const override {
        std::lock_guard guard(slot_->lock);
        return QQuickTextureFactory::textureFactoryForImage(slot_->image);
    }
    // The engine no longer wants it: a late icon touches nothing, and the engine is told it is
    // done so that it deletes the response.
    void cancel() override {
        {
            std::lock_guard guard(slot_->lock);
            if (!std::exchange(slot_->response, nullptr)) return;  // answered already
        }
        emit finished();
    }

  private:
    std::shared_ptr<Slot> slot_;
};

}  // namespace

QQuickImageResponse* FileIconProvider::requestImageResponse(const QString& id, const QSize&) {
    auto* response = new FileIconResponse;
    const std::shared_ptr<FileIconResponse::Slot> slot = response->slot();
    iconCache().icon(
        fileIconPath(id), [slot](const QImage& image) { FileIconResponse::answer(slot, image); },
        [slot] { return FileIconResponse::wanted(slot); });
    return response;
}

}  // namespace lumora::app
