#pragma once
// The large animated illustration of a section, beside the intro, progress and done screens'
// text: one of six small vector scenes drawn from the art time into a 240-unit design box scaled
// to the frame (line widths too). Every colour is fixed: the art does not follow the section
// palette. The QML type SectionArt (kind, spinning or its other name active, size) wraps the
// canvas below and binds it to the theme's motion settings.
#include "app/kit/art/ArtPainter.h"
#include "app/kit/art/ArtTimeline.h"

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QRegion>
#include <QVariantList>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

class QPainter;

namespace lumora::app::art {

inline constexpr double designBox = 240;

enum class Kind { washer, folder, apps, shield, power, done };
inline constexpr std::array<Kind, 6> allKinds{Kind::washer, Kind::folder, Kind::apps,
                                              Kind::shield, Kind::power,  Kind::done};
std::string_view name(Kind kind);
std::optional<Kind> kindNamed(std::string_view name);

// Scales the painter so the design box is `side` points wide and draws `kind` at art time `t`
// (the done scene has no busy variant and ignores `spinning`). With `still`, the parts that stand
// still are copied from there once drawn (the caller starts the scene); `parts` may leave the
// moving ones out.
void paintSectionArt(QPainter& painter, Kind kind, bool spinning, double t, double side,
                     StillParts* still = nullptr, ArtPainter::Parts parts = ArtPainter::Parts::all);

// The places of a scene where anything moves, in design units: outside them every frame is the
// same. Empty when motion spreads over the whole picture.
std::vector<QRectF> movingAreas(Kind kind, bool spinning);
// A design area in points of a picture `side` points wide, grown to whole points.
QRectF areaInPoints(const QRectF& area, double side);

}  // namespace lumora::app::art

namespace lumora::app {

// The canvas: the art drawn `side` points wide (its width when 0), or of that picture only the
// `area` it covers (in points of the picture; all of it when empty); its art time counted from its
// last appearance on screen (wall time, so a pause does not hold it back), 10 s with reduce
// motion on. Its still parts are copied from images after the first frame.
class SectionArtCanvas : public ArtTimeline {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(bool spinning READ spinning WRITE setSpinning NOTIFY spinningChanged)
    Q_PROPERTY(qreal side READ side WRITE setSide NOTIFY areaChanged)
    Q_PROPERTY(QRectF area READ area WRITE setArea NOTIFY areaChanged)

  public:
    explicit SectionArtCanvas(QQuickItem* parent = nullptr);

    QString kind() const;
    void setKind(const QString& name);
    art::Kind artKind() const { return kind_; }
    bool spinning() const { return spinning_; }
    void setSpinning(bool spinning);
    qreal side() const { return side_; }
    void setSide(qreal side);
    QRectF area() const { return area_; }
    void setArea(const QRectF& area);
    // The art time the canvas draws now.
    double artTime() const;

  signals:
    void kindChanged();
    void spinningChanged();
    void areaChanged();

  protected:
    double minimumInterval() const override { return ArtClock::minimumInterval(spinning_); }
    void paintPicture(QPainter& painter) override;

  private:
    art::Kind kind_ = art::Kind::washer;
    bool spinning_ = false;
    qreal side_ = 0;
    QRectF area_;
    art::StillParts still_;  // only what moves is painted again in each frame
};

// What stands still of the art `width` points wide, outside the places where it moves, painted
// only when the scene changes; the places where it moves (all of the picture when motion
// spreads over it) are given for canvases above it. So at rest only those small canvases are
// drawn again. Hidden from accessibility by the QML type SectionArt.
class SectionArtBackdrop : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY sceneChanged)
    Q_PROPERTY(bool spinning READ spinning WRITE setSpinning NOTIFY sceneChanged)
    // QRectF values in points of the picture.
    Q_PROPERTY(QVariantList movingAreas READ movingAreas NOTIFY areasChanged)
    // The most areas any scene has: the canvases above are made once, never remade (a canvas
    // removed while a layer above still draws it is not safe in the software renderer).
    Q_PROPERTY(int mostAreas READ mostAreas CONSTANT)

  public:
    explicit SectionArtBackdrop(QQuickItem* parent = nullptr);

    QString kind() const;
    void setKind(const QString& name);
    bool spinning() const { return spinning_; }
    void setSpinning(bool spinning);
    QVariantList movingAreas() const;
    static int mostAreas();
    std::vector<QRectF> areasInPoints() const;
    void paint(QPainter* painter) override;

  signals:
    void sceneChanged();
    void areasChanged();

  protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

  private:
    void updateAreas();
    // The picture outside the moving areas, in points.
    QRegion outside() const;

    art::Kind kind_ = art::Kind::washer;
    bool spinning_ = false;
    std::vector<QRectF> areas_;
};

}  // namespace lumora::app
