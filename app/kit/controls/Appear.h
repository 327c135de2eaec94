#pragma once
// StaggerList records when its content last changed (its `key`); AppearIn animates its children
// in once, when first shown, with the animation motion::appearAnimation picks from the nearest
// enclosing StaggerList's epoch. Both are items that wrap the content they govern.
#include <QtQml/qqmlregistration.h>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QVariant>

namespace lumora::app {

// Seconds on the steady clock the stagger epochs are read on.
double motionClock();

class StaggerList : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant key READ key WRITE setKey NOTIFY keyChanged)

  public:
    explicit StaggerList(QQuickItem* parent = nullptr);
    QVariant key() const { return key_; }
    void setKey(const QVariant& key);
    double epoch() const { return epoch_; }

  signals:
    void keyChanged();

  private:
    QVariant key_;
    bool keySet_ = false;
    double epoch_;
};

// QML uses it through AppearIn.qml, which moves it down by `shift` and passes reduce motion.
class AppearIn : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppearInBase)
    Q_PROPERTY(qreal delay READ delay WRITE setDelay NOTIFY changed)
    Q_PROPERTY(qreal offset READ offset WRITE setOffset NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(qreal shift READ shift WRITE setShift NOTIFY shiftChanged)

  public:
    explicit AppearIn(QQuickItem* parent = nullptr);
    qreal delay() const { return delay_; }
    void setDelay(qreal delay);
    qreal offset() const { return offset_; }
    void setOffset(qreal offset);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool on);
    bool shown() const { return shown_; }
    qreal shift() const { return shift_; }
    void setShift(qreal shift);

  signals:
    void changed();
    void shownChanged();
    void shiftChanged();

  protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

  private:
    void appear();
    StaggerList* enclosingList() const;

    qreal delay_ = 0;
    qreal offset_ = 8;
    bool reduceMotion_ = false;
    bool shown_ = false;
    qreal shift_ = 0;
    QPropertyAnimation fade_;
    QPropertyAnimation slide_;
};

}  // namespace lumora::app
