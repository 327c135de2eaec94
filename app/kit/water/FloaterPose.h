#pragma once
// Where one floating badge rides on the sidebar water: its body's displacement from the badge's
// rest frame, its tilt in degrees (clockwise) and whether it floats upside down, refreshed
// whenever the water moves. A badge without a body, or an unknown one, stays at its layout
// position, upright. With reduce motion on the pose stands still.
#include "app/kit/water/WaterState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace lumora::app {

class FloaterPose : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::WaterState* water READ water WRITE setWater NOTIFY waterChanged)
    Q_PROPERTY(QString floaterId READ floaterId WRITE setFloaterId NOTIFY floaterIdChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(qreal offsetX READ offsetX NOTIFY poseChanged)
    Q_PROPERTY(qreal offsetY READ offsetY NOTIFY poseChanged)
    Q_PROPERTY(qreal tilt READ tilt NOTIFY poseChanged)
    // 180 while upside down, else 0: the turn the badge springs to.
    Q_PROPERTY(qreal flipTurn READ flipTurn NOTIFY flipTurnChanged)

  public:
    explicit FloaterPose(QObject* parent = nullptr);

    WaterState* water() const { return water_; }
    void setWater(WaterState* water);
    QString floaterId() const { return id_; }
    void setFloaterId(const QString& id);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool on);
    qreal offsetX() const { return offset_.width(); }
    qreal offsetY() const { return offset_.height(); }
    qreal tilt() const { return tilt_; }
    qreal flipTurn() const { return flipTurn_; }

  signals:
    void waterChanged();
    void floaterIdChanged();
    void reduceMotionChanged();
    void poseChanged();
    void flipTurnChanged();

  private:
    void refresh();

    QPointer<WaterState> water_;
    QString id_;
    bool reduceMotion_ = false;
    QSizeF offset_{0, 0};
    qreal tilt_ = 0;
    qreal flipTurn_ = 0;
};

}  // namespace lumora::app
