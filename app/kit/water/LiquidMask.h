#pragma once
// The liquid silhouette of many discs: their union, blurred with a Gaussian and cut at half
// coverage, so that neighbouring discs merge into one smooth body and lone ones round off. The
// cut has a ramp about a pixel wide instead of a hard step, for a smooth edge. One pixel per
// point; discs reaching past the edges still count there, so water that fills a side stays solid
// up to it. The blur, smooth as it is, runs on a grid of half the resolution (the union's area
// averaged into it) and is read back between its points. Made anew every frame; the buffers are
// kept between frames.
#include "app/kit/water/WaterPicture.h"

#include <QImage>
#include <QSize>
#include <vector>

namespace lumora::app {

class LiquidMask {
  public:
    // Starts an empty mask of `size` points; `blur` is the Gaussian's standard deviation.
    void begin(QSize size, double blur);
    void addDisc(double cx, double cy, double radius);
    // Blurs and cuts; afterwards the mask reads 0…1.
    void finish();

    QSize size() const { return size_; }
    float at(int x, int y) const;
    // Bilinear between pixel centres; 0 outside.
    float sample(double x, double y) const;
    // Row y of the mask, with `border` zero pixels before and after it; rows up to `border`
    // above and below the mask read zero too.
    static constexpr int border = 2;
    const float* row(int y) const;
    // Whether row y is all zero.
    bool rowEmpty(int y) const;

  private:
    void halve();
    void blurRows(std::vector<float>& from, std::vector<float>& to, int radius) const;
    void blurColumns(std::vector<float>& from, std::vector<float>& to, int radius) const;
    void cut();

    QSize size_;
    double blur_ = 0;
    int pad_ = 0;
    int width_ = 0;  // the padded coverage, full resolution
    int height_ = 0;
    int halfWidth_ = 0;
    int halfHeight_ = 0;
    std::vector<float> coverage_;
    std::vector<float> half_;
    std::vector<float> scratch_;
    int stride_ = 0;
    std::vector<float> mask_;  // size_ with a zero border all round
    std::vector<bool> rowEmpty_;
};

// The water's pixels: the body filled with c along the gradient and the surface line over it.
QImage liquidPicture(const LiquidMask& mask, QColor c, const water::Shades& shades,
                     const water::GradientAxis& axis);

}  // namespace lumora::app
