#pragma once
// image://fileicon/<percent-encoded path>: a file's icon through the shared icon cache, always
// asynchronous: Qt's image reader only asks, and an icon the cache does not hold comes later
// from the icon reads' threads. So neither the GUI thread nor Qt's one image reader thread ever
// waits on a file system, one read that never ends leaves every other icon to be shown, and the
// engine, going, waits on none of them (an answer that comes after its request went touches
// nothing). An icon whose disk does not answer stays asked while the image waits for it, and
// comes once the disk answers again (the cache asks it again now and then): an image left on
// screen shows it without being made anew. An icon answered with no picture fails its request,
// so that Qt keeps nothing of it and asks again when it is shown again.
#include <QQuickAsyncImageProvider>

namespace lumora::app {

class FileIconProvider : public QQuickAsyncImageProvider {
  public:
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& size) override;
};

}  // namespace lumora::app
