#pragma once
// The large animated illustration of a section, beside the intro, progress and done screens'
// text: one of six small vector scenes drawn from the art time into a 240-unit design box scaled
// to the frame (line widths too). Every colour is fixed: the art does not follow the section
// palette. The QML type SectionArt (kind, spinning or its other name active, size) wraps the
// canvas below and binds it to the theme's motion settings.
#include "app/kit/art/ArtTimeline.h"

#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>
#include <string_view>

class QPainter;

namespace lumora::app::art {

inline constexpr double designBox = 240;

enum class Kind { washer, folder, apps, shield, power, done };
inline constexpr std::array<Kind, 6> allKinds{Kind::washer, Kind::folder, Kind::apps,
                                              Kind::shield, Kind::power,  Kind::done};
std::string_view name(Kind kind);
std::optional<Kind> kindNamed(std::string_view name);

// Scales the painter so the design box is `side` points wide and draws `kind` at art time `t`
// (the done scene has no busy variant and ignores `spinning`).
void paintSectionArt(QPainter& painter, Kind kind, bool spinning, double t, double side);

}  // namespace lumora::app::art

namespace lumora::app {

// The canvas: the art drawn `width` points wide, its art time counted from its last appearance
// on screen (wall time, so a pause does not hold it back), 10 s with reduce motion on.
class SectionArtCanvas : public ArtTimeline {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(bool spinning READ spinning WRITE setSpinning NOTIFY spinningChanged)

  public:
    explicit SectionArtCanvas(QQuickItem* parent = nullptr);

    QString kind() const;
    void setKind(const QString& name);
    art::Kind artKind() const { return kind_; }
    bool spinning() const { return spinning_; }
    void setSpinning(bool spinning);
    // The art time the canvas draws now.
    double artTime() const;
    void paint(QPainter* painter) override;

  signals:
    void kindChanged();
    void spinningChanged();

  protected:
    double minimumInterval() const override { return ArtClock::minimumInterval(spinning_); }

  private:
    art::Kind kind_ = art::Kind::washer;
    bool spinning_ = false;
};

}  // namespace lumora::app
