/*
 * Looks a section's colours up in one constant table and hands them out as opaque QColors. The
 * interface's fixed colours are built directly, and those that take an opacity share one helper.
 */
#include "app/kit/theme/Palette.h"

#include <array>

namespace lumora::app {
namespace {

struct Rgb {
    int r, g, b;
    QColor color() const { return QColor(r, g, b); }
};

struct SectionColors {
    Rgb accent, light, dark;
};

// A row is found by the numeric value of its section, so the rows must stand in the order of
// AppSection's enumerators, and a section added there needs its row at the same position here.
constexpr std::array<SectionColors, 7> table{{
    {{91, 214, 232}, {127, 228, 242}, {44, 152, 194}},   // junk
    {{255, 180, 94}, {255, 207, 133}, {232, 134, 44}},   // largeFiles
    {{168, 151, 255}, {195, 183, 255}, {122, 99, 238}},  // uninstaller
    {{116, 222, 156}, {162, 235, 180}, {47, 166, 106}},  // disk
    {{255, 123, 114}, {255, 156, 148}, {224, 67, 63}},   // privacy
    {{130, 182, 255}, {156, 200, 255}, {63, 127, 230}},  // startup
    {{91, 214, 232}, {163, 170, 181}, {94, 100, 110}},   // settings: junk's accent, own grey
}};

const SectionColors& colorsOf(AppSection section) {
    // The index is not checked: the section's value must lie between 0 and 6.
    return table[static_cast<std::size_t>(section)];
}

QColor withOpacity(int r, int g, int b, double opacity) {
    QColor c(r, g, b);
    // Opacity is a fraction from 0 to 1, unlike the 0 to 255 channels.
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}

}  // namespace

QColor Palette::accent() const {
    return colorsOf(section).accent.color();
}

Gradient Palette::gradient() const {
    return {colorsOf(section).light.color(), colorsOf(section).dark.color()};
}

namespace colors {
QColor base() {
    return QColor(11, 12, 16);
}
QColor text(double opacity) {
    return withOpacity(243, 244, 246, opacity);
}
QColor warning() {
    return QColor(255, 201, 138);
}
QColor white(double opacity) {
    return withOpacity(255, 255, 255, opacity);
}
QColor black(double opacity) {
    return withOpacity(0, 0, 0, opacity);
}
}  // namespace colors

}  // namespace lumora::app
