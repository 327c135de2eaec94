/*
 * Turns byte counts into the browser's size texts, with `byteText` doing the formatting and the
 * other functions adding the marks for missing or incomplete sizes.
 */
#include "app/sections/storage/DiskSizeText.h"

#include "app/kit/text/ByteCountFormatter.h"

namespace lumora::app::storage {
namespace {

const QString ellipsis = QStringLiteral("…");
const QString atLeast = QStringLiteral("≥ ");

}  // namespace

QString byteText(std::int64_t bytes) {
    return sizeFormatter().string(bytes < 1 ? 0 : bytes);
}

QString sizeText(const std::optional<engine::DiskSize>& size) {
    if (!size) return QStringLiteral("—");
    return totalText(*size);
}

QString totalText(const engine::DiskSize& total) {
    return (total.complete ? QString() : atLeast) + byteText(total.bytes);
}

QString selectionSizeText(std::int64_t bytes, bool partial) {
    // A zero here means nothing has been counted yet, so showing it as a size would mislead.
    if (partial && bytes == 0) return ellipsis;
    return byteText(bytes) + (partial ? ellipsis : QString());
}

}  // namespace lumora::app::storage
