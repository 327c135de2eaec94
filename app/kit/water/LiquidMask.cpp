#include "app/kit/water/LiquidMask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lumora::app {

namespace {

// Widths of three box blurs that together come close to a Gaussian of deviation `sigma`.
std::array<int, 3> boxRadii(double sigma) {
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
    // Even, so that the half grid's points fall on the same places in every frame.
    pad_ = 2 * (static_cast<int>(std::ceil(1.5 * blur_)) + 1);
    width_ = size_.width() + 2 * pad_;
    height_ = size_.height() + 2 * pad_;
    width_ += width_ % 2;
    height_ += height_ % 2;
    coverage_.assign(static_cast<std::size_t>(width_) * height_, 0.0f);
}

void LiquidMask::addDisc(double cx, double cy, double radius) {
    if (!(radius > 0) || !std::isfinite(cx) || !std::isfinite(cy)) return;
    const double px = cx + pad_;
    const double py = cy + pad_;
    const int top = std::max(0, static_cast<int>(std::floor(py - radius)));
    const int bottom = std::min(height_ - 1, static_cast<int>(std::ceil(py + radius)));
    for (int row = top; row <= bottom; ++row) {
        const double dy = row + 0.5 - py;
        if (std::abs(dy) >= radius) continue;
        const double half = std::sqrt(radius * radius - dy * dy);
        const int first = std::max(0, static_cast<int>(std::ceil(px - half - 0.5)));
        const int last = std::min(width_ - 1, static_cast<int>(std::floor(px + half - 0.5)));
        if (first > last) continue;
        float* line = &coverage_[static_cast<std::size_t>(row) * width_];
        std::fill(line + first, line + last + 1, 1.0f);
    }
}

// Each point of the half grid holds the mean of the four pixels it covers.
void LiquidMask::halve() {
    halfWidth_ = width_ / 2;
    halfHeight_ = height_ / 2;
    half_.resize(static_cast<std::size_t>(halfWidth_) * halfHeight_);
    for (int y = 0; y < halfHeight_; ++y) {
        const float* upper = &coverage_[static_cast<std::size_t>(2 * y) * width_];
        const float* lower = upper + width_;
        float* out = &half_[static_cast<std::size_t>(y) * halfWidth_];
        for (int x = 0; x < halfWidth_; ++x) {
            out[x] = 0.25f * (upper[2 * x] + upper[2 * x + 1] + lower[2 * x] + lower[2 * x + 1]);
        }
    }
}

void LiquidMask::blurRows(std::vector<float>& from, std::vector<float>& to, int radius) const {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int row = 0; row < halfHeight_; ++row) {
        const float* in = &from[static_cast<std::size_t>(row) * halfWidth_];
        float* out = &to[static_cast<std::size_t>(row) * halfWidth_];
        float sum = 0;
        for (int i = 0; i < std::min(radius, halfWidth_); ++i) sum += in[i];
        for (int i = 0; i < halfWidth_; ++i) {
            if (i + radius < halfWidth_) sum += in[i + radius];
            out[i] = sum * scale;
            if (i - radius >= 0) sum -= in[i - radius];
        }
    }
}

void LiquidMask::blurColumns(std::vector<float>& from, std::vector<float>& to, int radius) const {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    // Row by row, keeping a running sum per column, so that memory is read in order.
    std::vector<float> sums(static_cast<std::size_t>(halfWidth_), 0.0f);
    auto rowOf = [&](std::vector<float>& buffer, int row) {
        return &buffer[static_cast<std::size_t>(row) * halfWidth_];
    };
    for (int row = 0; row < std::min(radius, halfHeight_); ++row) {
        const float* in = rowOf(from, row);
        for (int i = 0; i < halfWidth_; ++i) sums[i] += in[i];
    }
    for (int row = 0; row < halfHeight_; ++row) {
        if (row + radius < halfHeight_) {
            const float* in = rowOf(from, row + radius);
            for (int i = 0; i < halfWidth_; ++i) sums[i] += in[i];
        }
        float* out = rowOf(to, row);
        for (int i = 0; i < halfWidth_; ++i) out[i] = sums[i] * scale;
        if (row - radius >= 0) {
            const float* gone = rowOf(from, row - radius);
            for (int i = 0; i < halfWidth_; ++i) sums[i] -= gone[i];
        }
    }
}

void LiquidMask::finish() {
    halve();
    scratch_.resize(half_.size());
    for (int radius : boxRadii(blur_ / 2)) {
        if (radius == 0) continue;
        blurRows(half_, scratch_, radius);
        blurColumns(scratch_, half_, radius);
    }
    cut();
}

// Reads the blurred half grid back at every pixel of the mask, between its points, and cuts.
// Rows whose two half rows lie wholly below or above the ramp are empty or full at once.
void LiquidMask::cut() {
    // The steepest slope of a blurred edge is 1 / (σ √2π) per pixel: this ramp spans a pixel.
    const auto steepness =
        static_cast<float>(std::max(blur_ * std::sqrt(2 * std::numbers::pi), 1.0));
    const float empty = 0.5f - 0.5f / steepness;
    const float full = 0.5f + 0.5f / steepness;
    stride_ = size_.width() + 2 * border;
    mask_.assign(static_cast<std::size_t>(stride_) * (size_.height() + 2 * border), 0.0f);
    rowEmpty_.assign(static_cast<std::size_t>(size_.height()), true);
    if (size_.isEmpty()) return;
    // A pixel's centre p lies at (p + 0.5) / 2 − 0.5 on the half grid.
    auto place = [](int pixel, int points, int& index, float& weight) {
        const double at = (pixel + 0.5) / 2 - 0.5;
        index = std::clamp(static_cast<int>(std::floor(at)), 0, std::max(points - 2, 0));
        weight = static_cast<float>(std::clamp(at - index, 0.0, 1.0));
    };
    std::vector<int> columns(static_cast<std::size_t>(size_.width()));
    std::vector<float> across(columns.size());
    for (int x = 0; x < size_.width(); ++x) place(x + pad_, halfWidth_, columns[x], across[x]);
    const int next = halfWidth_ > 1 ? 1 : 0;
    // The least and the most of each half row over the columns the canvas reads.
    const int firstColumn = columns.front();
    const int lastColumn = columns.back() + next;
    std::vector<float> least(static_cast<std::size_t>(halfHeight_));
    std::vector<float> most(least.size());
    for (int y = 0; y < halfHeight_; ++y) {
        const float* in = &half_[static_cast<std::size_t>(y) * halfWidth_];
        const auto [lo, hi] = std::minmax_element(in + firstColumn, in + lastColumn + 1);
        least[y] = *lo;
        most[y] = *hi;
    }
    for (int y = 0; y < size_.height(); ++y) {
        int index = 0;
        float down = 0;
        place(y + pad_, halfHeight_, index, down);
        const int below = index + 1 < halfHeight_ ? index + 1 : index;
        float* out = &mask_[static_cast<std::size_t>(y + border) * stride_ + border];
        if (std::max(most[index], most[below]) <= empty) continue;
        rowEmpty_[y] = false;
        if (std::min(least[index], least[below]) >= full) {
            std::fill(out, out + size_.width(), 1.0f);
            continue;
        }
        const float* upper = &half_[static_cast<std::size_t>(index) * halfWidth_];
        const float* lower = &half_[static_cast<std::size_t>(below) * halfWidth_];
        for (int x = 0; x < size_.width(); ++x) {
            const int i = columns[x];
            const float w = across[x];
            const float top = upper[i] + (upper[i + next] - upper[i]) * w;
            const float bottom = lower[i] + (lower[i + next] - lower[i]) * w;
            const float value = top + (bottom - top) * down;
            out[x] = std::clamp((value - 0.5f) * steepness + 0.5f, 0.0f, 1.0f);
        }
    }
}

bool LiquidMask::rowEmpty(int y) const {
    return y < 0 || y >= size_.height() || rowEmpty_[static_cast<std::size_t>(y)];
}

const float* LiquidMask::row(int y) const {
    return &mask_[static_cast<std::size_t>(y + border) * stride_ + border];
}

float LiquidMask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height()) return 0;
    return row(y)[x];
}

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

namespace {

struct Tint {
    float red, green, blue;  // c, 0…255
    float line;              // the surface line's opacity
    float tx, ty;            // the bilinear weights of the step along gravity
};

// One row of the picture: `m` the mask, `upper` and `lower` the two rows of the step (already
// moved by its whole part), `shade` the body's opacity at each pixel. Without branches, so that
// the compiler can take several pixels at once.
void paintRow(int width, const float* __restrict m, const float* __restrict upper,
              const float* __restrict lower, const float* __restrict shade, const Tint& tint,
              QRgb* __restrict out) {
    const Tint t = tint;
    for (int x = 0; x < width; ++x) {
        const float a = upper[x] + (upper[x + 1] - upper[x]) * t.tx;
        const float b = lower[x] + (lower[x + 1] - lower[x]) * t.tx;
        const float surface = t.line * m[x] * (1 - (a + (b - a) * t.ty));
        const float alpha = surface + m[x] * shade[x] * (1 - surface);
        const auto channel = [alpha](float value) {
            return static_cast<QRgb>(static_cast<int>(value * alpha + 0.5f));
        };
        out[x] =
            channel(255) << 24 | channel(t.red) << 16 | channel(t.green) << 8 | channel(t.blue);
    }
}

}  // namespace

QImage liquidPicture(const LiquidMask& mask, QColor c, const water::Shades& shades,
                     const water::GradientAxis& axis) {
    const QSize size = mask.size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size.isEmpty()) return image;
    // Where along the gradient a point lies, 0…1: a linear function of x and y.
    const QPointF span = axis.end - axis.start;
    const double spanSquared = QPointF::dotProduct(span, span);
    const QPointF unit = spanSquared > 0 ? span / spanSquared : QPointF(0, 0);
    // The silhouette moved along gravity, read a constant step away: the whole part (at most
    // the border) and the bilinear weights of the rest.
    const double reach = LiquidMask::border - 1e-3;
    const QPointF step = -axis.direction * water::surfaceShift;
    const QPointF back(std::clamp(step.x(), -reach, reach), std::clamp(step.y(), -reach, reach));
    const int bx = static_cast<int>(std::floor(back.x()));
    const int by = static_cast<int>(std::floor(back.y()));
    Tint tint{};
    tint.red = c.redF() * 255;
    tint.green = c.greenF() * 255;
    tint.blue = c.blueF() * 255;
    tint.line = static_cast<float>(shades.line);
    tint.tx = static_cast<float>(back.x() - bx);
    tint.ty = static_cast<float>(back.y() - by);
    const auto top = static_cast<float>(shades.bodyTop);
    const auto fall = static_cast<float>(shades.bodyBottom - shades.bodyTop);
    std::vector<float> shade(static_cast<std::size_t>(size.width()));
    for (int y = 0; y < size.height(); ++y) {
        if (mask.rowEmpty(y)) continue;
        const double rowAlong = (y + 0.5 - axis.start.y()) * unit.y() - axis.start.x() * unit.x();
        for (int x = 0; x < size.width(); ++x) {
            const double along = std::clamp(rowAlong + (x + 0.5) * unit.x(), 0.0, 1.0);
            shade[x] = top + fall * static_cast<float>(along);
        }
        // The border keeps both rows and both columns of the step readable.
        paintRow(size.width(), mask.row(y), mask.row(y + by) + bx, mask.row(y + by + 1) + bx,
                 shade.data(), tint, reinterpret_cast<QRgb*>(image.scanLine(y)));
    }
    return image;
}

}  // namespace lumora::app
