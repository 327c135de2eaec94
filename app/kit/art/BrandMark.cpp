/*
 * Both runs are cut from name() at index 3, so joined they give the whole name, in the text colour
 * at 0.64 and 1.
 */
#include "app/kit/art/BrandMark.h"

#include "app/kit/theme/Palette.h"

namespace lumora::app {

QString BrandMark::name() {
    return QStringLiteral("Lumora");
}

QString BrandMark::leadingRun() {
    return name().left(3);
}

QString BrandMark::trailingRun() {
    return name().mid(3);
}

QColor BrandMark::leadingColor() {
    return colors::text(0.64);
}

QColor BrandMark::trailingColor() {
    return colors::text(1);
}

}  // namespace lumora::app
