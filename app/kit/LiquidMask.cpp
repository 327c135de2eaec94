/*
 * Turns a set of discs into one smooth mask whose nearby shapes flow together, then colours it as
 * a picture. The calls go in order: begin() sizes and clears the buffers, addDisc() marks
 * coverage, finish() blurs it and sharpens it again around one half, and only then do at() and
 * sample() give the new mask. Blurred neighbours add up, so the gap between two close discs can
 * rise above one half and become a bridge. Coverage is kept with a border around the visible area,
 * while the finished mask holds only that area.
 */
#include "app/kit/LiquidMask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lumora::app {

namespace {

// Widths of three box blurs that together come close to a Gaussian of deviation `sigma`.
std::array<int, 3> boxRadii(double sigma) {
    // The widths are odd, so that each box has a centre pixel, and are returned as radii. A
    // deviation of 2 gives an ideal width of 4.12, so the candidates are 3 and 5; the formula
    // gives 1.5 narrow passes, rounded to 2, and the radii are 1, 1 and 2. A deviation of 0 gives
    // three radii of 0.
    constexpr int passes = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    lower = std::max(lower, 1);
    const int upper = lower + 2;
    const double wide =
        (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) /
        (-4.0 * lower - 4);
    const auto narrowPasses = static_cast<int>(std::lround(wide));
    std::array<int, 3> radii{};
    for (int k = 0; k < passes; ++k) radii[k] = ((k < narrowPasses ? lower : upper) - 1) / 2;
    return radii;
}

}  // namespace

void LiquidMask::begin(QSize size, double blur) {
    size_ = size.expandedTo(QSize(0, 0));
    blur_ = std::max(blur, 0.0);
    // Three deviations plus a pixel of border let discs just outside the picture still blur into
    // it. A blur of 4 gives a border of 13, so 100 by 50 is worked on as 126 by 76.
    pad_ = static_cast<int>(std::ceil(3 * blur_)) + 1;
    width_ = size_.width() + 2 * pad_;
    height_ = size_.height() + 2 * pad_;
    coverage_.assign(static_cast<std::size_t>(width_) * height_, 0.0f);
}

void LiquidMask::addDisc(double cx, double cy, double radius) {
    // Written as a negated comparison so that a NaN radius is turned away too.
    if (!(radius > 0) || !std::isfinite(cx) || !std::isfinite(cy)) return;
    const double px = cx + pad_;
    const double py = cy + pad_;
    const int top = std::max(0, static_cast<int>(std::floor(py - radius)));
    const int bottom = std::min(height_ - 1, static_cast<int>(std::ceil(py + radius)));
    for (int row = top; row <= bottom; ++row) {
        const double dy = row + 0.5 - py;
        if (std::abs(dy) >= radius) continue;
        const double half = std::sqrt(radius * radius - dy * dy);
        // A pixel counts when its centre lies within the disc. With px 10 and half 2.2 the run is
        // 8 to 11, whose centres 8.5 to 11.5 lie between 7.8 and 12.2. Filling with 1 instead of
        // adding keeps overlapping discs at full coverage.
        const int first = std::max(0, static_cast<int>(std::ceil(px - half - 0.5)));
        const int last = std::min(width_ - 1, static_cast<int>(std::floor(px + half - 0.5)));
        if (first > last) continue;
        float* line = &coverage_[static_cast<std::size_t>(row) * width_];
        std::fill(line + first, line + last + 1, 1.0f);
    }
}

// Keeps a running sum, so the cost per pixel does not grow with the radius. Pixels past the ends
// count as zero, yet the divisor stays the full width. The two buffers must differ, because a
// pixel is read again when it leaves the window, after its place in the output has been written.
void LiquidMask::blurRows(std::vector<float>& from, std::vector<float>& to, int radius) const {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int row = 0; row < height_; ++row) {
        const float* in = &from[static_cast<std::size_t>(row) * width_];
        float* out = &to[static_cast<std::size_t>(row) * width_];
        float sum = 0;
        for (int i = 0; i < std::min(radius, width_); ++i) sum += in[i];
        for (int i = 0; i < width_; ++i) {
            if (i + radius < width_) sum += in[i + radius];
            out[i] = sum * scale;
            if (i - radius >= 0) sum -= in[i - radius];
        }
    }
}

void LiquidMask::blurColumns(std::vector<float>& from, std::vector<float>& to, int radius) const {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    // Row by row, keeping a running sum per column, so that memory is read in order.
    std::vector<float> sums(static_cast<std::size_t>(width_), 0.0f);
    auto rowOf = [&](std::vector<float>& buffer, int row) {
        return &buffer[static_cast<std::size_t>(row) * width_];
    };
    for (int row = 0; row < std::min(radius, height_); ++row) {
        const float* in = rowOf(from, row);
        for (int i = 0; i < width_; ++i) sums[i] += in[i];
    }
    for (int row = 0; row < height_; ++row) {
        if (row + radius < height_) {
            const float* in = rowOf(from, row + radius);
            for (int i = 0; i < width_; ++i) sums[i] += in[i];
        }
        float* out = rowOf(to, row);
        for (int i = 0; i < width_; ++i) out[i] = sums[i] * scale;
        if (row - radius >= 0) {
            const float* gone = rowOf(from, row - radius);
            for (int i = 0; i < width_; ++i) sums[i] -= gone[i];
        }
    }
}

// Blurs the coverage in place, so a second call without begin() would blur it further.
void LiquidMask::finish() {
    scratch_.resize(coverage_.size());
    for (int radius : boxRadii(blur_)) {
        if (radius == 0) continue;
        blurRows(coverage_, scratch_, radius);
        blurColumns(scratch_, coverage_, radius);
    }
    // The steepest slope of a blurred edge is 1 / (σ √2π) per pixel: this ramp spans a pixel.
    const auto steepness =
        static_cast<float>(std::max(blur_ * std::sqrt(2 * std::numbers::pi), 1.0));
    mask_.assign(static_cast<std::size_t>(size_.width()) * size_.height(), 0.0f);
    for (int y = 0; y < size_.height(); ++y) {
        const float* in = &coverage_[static_cast<std::size_t>(y + pad_) * width_ + pad_];
        float* out = &mask_[static_cast<std::size_t>(y) * size_.width()];
        for (int x = 0; x < size_.width(); ++x) {
            out[x] = std::clamp((in[x] - 0.5f) * steepness + 0.5f, 0.0f, 1.0f);
        }
    }
}

float LiquidMask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height()) return 0;
    return mask_[static_cast<std::size_t>(y) * size_.width() + x];
}

// Values sit at pixel centres, hence the half-pixel shift: (3.5, 2.5) returns exactly at(3, 2).
// Neighbours outside the picture read as 0, so the result fades out at its border.
float LiquidMask::sample(double x, double y) const {
    const double fx = x - 0.5;
    const double fy = y - 0.5;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const auto tx = static_cast<float>(fx - x0);
    const auto ty = static_cast<float>(fy - y0);
    const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

QImage liquidPicture(const LiquidMask& mask, QColor c, const water::Shades& shades,
                     const water::GradientAxis& axis) {
    const QSize size = mask.size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPointF span = axis.end - axis.start;
    const double spanSquared = QPointF::dotProduct(span, span);
    const QPointF shift = axis.direction * water::surfaceShift;
    const double red = c.redF();
    const double green = c.greenF();
    const double blue = c.blueF();
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const float m = mask.at(x, y);
            if (m <= 0) continue;
            const QPointF centre(x + 0.5, y + 0.5);
            const double along =
                spanSquared > 0
                    ? std::clamp(QPointF::dotProduct(centre - axis.start, span) / spanSquared, 0.0,
                                 1.0)
                    : 0.0;
            // The body shade runs along the axis and stays at bodyTop when the axis has no length.
            const double body = m * (shades.bodyTop + (shades.bodyBottom - shades.bodyTop) * along);
            const double below = mask.sample(centre.x() - shift.x(), centre.y() - shift.y());
            // The bright line shows where this pixel is covered but the point one shift back along
            // the axis is not; deep inside, below is 1 and the line vanishes.
            const double surface = shades.line * m * (1 - below);
            // Lays the line over the body: 0.5 over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7. The colours
            // are then multiplied by this alpha, as the premultiplied format requires.
            const double alpha = surface + body * (1 - surface);
            line[x] = qRgba(static_cast<int>(std::lround(255 * red * alpha)),
                            static_cast<int>(std::lround(255 * green * alpha)),
                            static_cast<int>(std::lround(255 * blue * alpha)),
                            static_cast<int>(std::lround(255 * alpha)));
        }
    }
    return image;
}

}  // namespace lumora::app
