#pragma once
// The circular check mark, 20 points across, centred in the item (the rest of the item leaves
// room for its shadow). A change of state runs on the bouncy spring: the fill, stroke and shadow
// blend towards the new state and a new glyph grows from 0.3 scale while it fades in.
#include "app/kit/controls/CheckState.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPropertyAnimation>
#include <QQuickPaintedItem>

namespace lumora::app {

class CheckMark : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::Check::State checkState READ checkState WRITE setCheckState NOTIFY
                   checkStateChanged)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY accentChanged)
    Q_PROPERTY(qreal level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(qreal glyphLevel READ glyphLevel WRITE setGlyphLevel NOTIFY levelChanged)

  public:
    static constexpr double markSize = 20;
    static constexpr double strokeWidth = 1.5;
    static constexpr double glyphPoints = 10;

    explicit CheckMark(QQuickItem* parent = nullptr);

    CheckState checkState() const { return state_; }
    void setCheckState(CheckState state);
    QColor accent() const { return accent_; }
    void setAccent(const QColor& accent);
    // 1 = ticked look (on or mixed), 0 = off look; in between while animating.
    qreal level() const { return level_; }
    void setLevel(qreal level);
    // The glyph's growth: scale 0.3 → 1 and opacity 0 → 1.
    qreal glyphLevel() const { return glyphLevel_; }
    void setGlyphLevel(qreal level);
    QString glyph() const { return glyph_; }

    void paint(QPainter* painter) override;

  signals:
    void checkStateChanged();
    void accentChanged();
    void levelChanged();

  private:
    CheckState state_ = CheckState::off;
    QColor accent_;
    qreal level_ = 0;
    qreal glyphLevel_ = 0;
    QString glyph_;
    QPropertyAnimation levelAnimation_;
    QPropertyAnimation glyphAnimation_;
};

}  // namespace lumora::app
