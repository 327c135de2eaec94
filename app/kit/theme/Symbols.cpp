/*
 * Looks a symbol name up in a fixed table, renders its SVG at an exact pixel size, tints it and
 * keeps the result. Both ways in, paintSymbol for painters and SymbolProvider for image URLs, go
 * through symbolImage, which checks the name and size, asks the shared cache and draws only on a
 * miss. An unknown name travels through this as an empty path and then a null image, so callers
 * test for null rather than catch an error.
 */
#include "app/kit/theme/Symbols.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace lumora::app {
namespace {

// The size must equal the number of rows: one row too many does not compile, one too few leaves a
// pair of null pointers at the end that symbolFile and symbolNames would read. Several names may
// share a file, as house and house.fill do.
constexpr std::array<std::pair<const char*, const char*>, 91> table{{
    {"a.square", "app-window-fill.svg"},
    {"menubar.dock.rectangle", "desktop-fill.svg"},
    {"doc", "file-fill.svg"},
    {"arrow.down.circle", "arrow-circle-down-fill.svg"},
    {"house", "house-fill.svg"},
    {"icloud", "cloud-fill.svg"},
    {"network", "network-fill.svg"},
    {"eject.fill", "eject-fill.svg"},
    {"sidebar.left", "sidebar-simple-bold.svg"},
    {"arrow.up", "arrow-up-bold.svg"},
    {"arrow.clockwise", "arrow-clockwise-bold.svg"},
    {"list.bullet", "list-bullets-bold.svg"},
    {"rectangle.grid.1x2", "rows-bold.svg"},
    {"arrow.up.arrow.down", "arrows-down-up-bold.svg"},
    {"chevron.compact.right", "caret-right-bold.svg"},
    {"washer", "washing-machine-fill.svg"},
    {"doc.text.magnifyingglass", "file-magnifying-glass-fill.svg"},
    {"square.grid.2x2", "squares-four-fill.svg"},
    {"internaldrive", "hard-drive-fill.svg"},
    {"hand.raised.fill", "hand-palm-fill.svg"},
    {"power", "power-bold.svg"},
    {"gearshape", "gear-six-fill.svg"},
    {"checkmark", "check-fat-fill.svg"},
    {"minus", "minus-bold.svg"},
    {"exclamationmark.triangle.fill", "warning-fill.svg"},
    {"arrow.right", "arrow-right-bold.svg"},
    {"camera.fill", "camera-fill.svg"},
    {"mic.fill", "microphone-fill.svg"},
    {"folder.fill", "folder-fill.svg"},
    {"chevron.right", "caret-right-bold.svg"},
    {"exclamationmark.triangle", "warning-bold.svg"},
    {"testtube.2", "test-tube-fill.svg"},
    {"chevron.left", "caret-left-bold.svg"},
    {"magnifyingglass", "magnifying-glass-bold.svg"},
    {"xmark.circle.fill", "x-circle-fill.svg"},
    {"exclamationmark.octagon", "warning-octagon-bold.svg"},
    {"cylinder.split.1x2", "cylinder-fill.svg"},
    {"square.stack.3d.up", "stack-fill.svg"},
    {"shippingbox", "package-fill.svg"},
    {"hammer", "hammer-fill.svg"},
    {"doc.text", "file-text-fill.svg"},
    {"questionmark.folder", "folder-dashed-fill.svg"},
    {"shippingbox.and.arrow.backward", "arrow-u-up-left-bold.svg"},
    {"checkmark.shield", "shield-check-fill.svg"},
    {"sparkles", "sparkle-fill.svg"},
    {"lock.shield", "lock-key-fill.svg"},
    {"key", "key-fill.svg"},
    {"chevron.down", "caret-down-bold.svg"},
    {"app.dashed", "selection-bold.svg"},
    {"folder.badge.minus", "folder-minus-fill.svg"},
    {"info.circle", "info-fill.svg"},
    {"globe", "globe-bold.svg"},
    {"chevron.up.chevron.down", "caret-up-down-bold.svg"},
    {"person.crop.circle.badge.checkmark", "user-circle-check-fill.svg"},
    {"person.fill", "user-fill.svg"},
    {"person.2.fill", "users-fill.svg"},
    {"gearshape.2.fill", "gear-fill.svg"},
    {"lock.fill", "lock-fill.svg"},
    {"lock", "lock-bold.svg"},
    {"clock", "clock-bold.svg"},
    {"arrow.up.forward.app", "arrow-square-out-bold.svg"},
    {"slider.horizontal.3", "sliders-horizontal-fill.svg"},
    {"externaldrive", "hard-drives-fill.svg"},
    {"plus", "plus-bold.svg"},
    {"folder", "folder-simple-fill.svg"},
    {"trash", "trash-fill.svg"},
    {"accessibility", "person-arms-spread-fill.svg"},
    {"app.badge.checkmark", "seal-check-fill.svg"},
    {"arrow.counterclockwise", "arrow-counter-clockwise-bold.svg"},
    {"arrow.up.forward", "arrow-up-right-bold.svg"},
    {"calendar", "calendar-blank-fill.svg"},
    {"checklist", "list-checks-bold.svg"},
    {"display", "monitor-fill.svg"},
    {"dot.radiowaves.left.and.right", "broadcast-fill.svg"},
    {"hammer.fill", "hammer-fill.svg"},
    {"house.fill", "house-fill.svg"},
    {"internaldrive.fill", "hard-drive-fill.svg"},
    {"keyboard", "keyboard-fill.svg"},
    {"location.fill", "navigation-arrow-fill.svg"},
    {"lock.shield.fill", "shield-check-fill.svg"},
    {"moon.fill", "moon-fill.svg"},
    {"music.note", "music-note-fill.svg"},
    {"person.badge.key.fill", "identification-badge-fill.svg"},
    {"person.crop.circle.fill", "user-circle-fill.svg"},
    {"photo.on.rectangle", "images-fill.svg"},
    {"questionmark.app.dashed", "question-fill.svg"},
    {"record.circle", "record-fill.svg"},
    {"square.stack.3d.up.fill", "stack-fill.svg"},
    {"waveform", "waveform-fill.svg"},
    {"xmark", "x-bold.svg"},
    {"arrow.triangle.2.circlepath", "arrows-clockwise-bold.svg"},
}};

}  // namespace

// Searches linearly and takes the first match, so a second row with the same name would never be
// reached. "house" gives :/lumora/symbols/house-fill.svg.
QString symbolFile(const QString& name) {
    for (const auto& [symbol, file] : table) {
        if (name == QLatin1String(symbol)) return QStringLiteral(":/lumora/symbols/") + file;
    }
    return {};
}

QStringList symbolNames() {
    QStringList names;
    for (const auto& entry : table) names << QString::fromLatin1(entry.first);
    return names;
}

namespace {

// Drawing a symbol reads and parses its SVG file; animated pictures draw the same few symbols in
// every frame, so the tinted images are kept (some 4 MB at most). Image providers draw symbols
// on their own threads, hence the lock.
class SymbolImages {
  public:
    // Returns a copy made under the lock; a pointer could dangle as soon as another thread's
    // insert evicts the image. Even the lookup needs the lock, since QCache reorders its entries
    // on access.
    std::optional<QImage> find(const QString& key) {
        const QMutexLocker lock(&mutex_);
        const QImage* image = images_.object(key);
        return image ? std::optional<QImage>(*image) : std::nullopt;
    }
    void keep(const QString& key, const QImage& image) {
        const QMutexLocker lock(&mutex_);
        // The cache owns the new image and deletes it on eviction. The cost is at least 1 so that
        // tiny images still count: 64 × 64 pixels of 4 bytes cost 16, so 256 of them fit. An image
        // costing more than 4096 is dropped at once and is then drawn anew on each call.
        images_.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    }

  private:
    QMutex mutex_;
    QCache<QString, QImage> images_{4096};  // in KiB
};

SymbolImages& symbolImages() {
    static SymbolImages images;
    return images;
}

QImage drawSymbol(const QString& file, QSize size, const QColor& color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show through as coverage.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(file);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Tint: keep the symbol's coverage, replace its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn multiplies the colour by the alpha already drawn, so a half-covered edge pixel gets
    // half the colour and a translucent colour thins the whole symbol.
    painter.fillRect(image.rect(), color);
    return image;
}

}  // namespace

QImage symbolImage(const QString& name, QSize size, const QColor& color) {
    const QString file = symbolFile(name);
    if (file.isEmpty() || size.isEmpty()) return {};
    // Everything that affects the pixels must be in the key: house at 64 × 64 in opaque white is
    // "house 64x64 ffffffff".
    const QString key = QStringLiteral("%1 %2x%3 %4")
                            .arg(name)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(color.rgba64().toArgb32(), 8, 16);
    if (std::optional<QImage> kept = symbolImages().find(key)) return *kept;
    // Drawn without the lock, so two threads may render the same key at once; the later insert
    // just replaces an equal image.
    const QImage image = drawSymbol(file, size, color);
    symbolImages().keep(key, image);
    return image;
}

bool paintSymbol(QPainter* painter, const QString& name, const QRectF& box, const QColor& color) {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // A box of 24 × 24 at a pixel ratio of 2 gives 96 × 96 pixels. A box that rounds to zero
    // pixels yields a null image and so returns false, like an unknown name.
    const QSize pixels((box.size() * scale * 2).toSize());  // supersampled, then smoothed down
    const QImage image = symbolImage(name, pixels, color);
    if (image.isNull()) return false;
    // Save and restore keep the render hint from leaking into the caller's later drawing.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(box, image);
    painter->restore();
    return true;
}

SymbolProvider::SymbolProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage SymbolProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype mark = id.indexOf('?');
    // Without a '?' mark is −1, and left(−1) returns the whole id.
    const QString name = id.left(mark);
    QColor color(Qt::white);
    if (mark >= 0) {
        const QUrlQuery query(id.mid(mark + 1));
        if (query.hasQueryItem("color")) color = QColor(query.queryItemValue("color"));
    }
    // The default also covers a request that sets just one side and leaves the other 0: it gets 64
    // × 64.
    const QSize wanted =
        requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(64, 64);
    const QImage image = symbolImage(name, wanted, color);
    if (size) *size = image.size();
    return image;
}

}  // namespace lumora::app
