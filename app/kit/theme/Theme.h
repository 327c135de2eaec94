/*
 * Gives QML one object to bind its look to. Two signals carry the changes: sectionChanged for the
 * section's name, accent and gradient ends, motionChanged for the two switches and the value
 * derived from them. The remaining properties are CONSTANT, so QML does not watch them and their
 * getters must keep returning the same value. Colours of sections other than the current one come
 * through the invokable methods, which take a raw section name and leave the state alone.
 */
#pragma once
// The theme as QML sees it: the current section's palette, the fixed interface colours, the three
// springs, and whether continuous animations run (application active and reduce motion off).
#include "app/kit/theme/Palette.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <QStringList>

namespace lumora::app {

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY sectionChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY sectionChanged)
    Q_PROPERTY(QColor gradientLight READ gradientLight NOTIFY sectionChanged)
    Q_PROPERTY(QColor gradientDark READ gradientDark NOTIFY sectionChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY motionChanged)
    Q_PROPERTY(bool applicationActive READ applicationActive WRITE setApplicationActive NOTIFY
                   motionChanged)
    Q_PROPERTY(bool animationsLive READ animationsLive NOTIFY motionChanged)
    Q_PROPERTY(QStringList sections READ sections CONSTANT)
    Q_PROPERTY(QColor base READ base CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT)
    Q_PROPERTY(QColor textFaint READ textFaint CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QEasingCurve spring READ spring CONSTANT)
    Q_PROPERTY(QEasingCurve bounce READ bounce CONSTANT)
    Q_PROPERTY(QEasingCurve settle READ settle CONSTANT)
    Q_PROPERTY(QEasingCurve easeInOut READ easeInOut CONSTANT)
    Q_PROPERTY(QEasingCurve easeOut READ easeOut CONSTANT)
    Q_PROPERTY(int springMs READ springMs CONSTANT)
    Q_PROPERTY(int bounceMs READ bounceMs CONSTANT)
    Q_PROPERTY(int settleMs READ settleMs CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString monoFamily READ monoFamily CONSTANT)
    Q_PROPERTY(QString roundedFamily READ roundedFamily CONSTANT)

  public:
    // The default argument lets the QML engine create the singleton itself.
    explicit Theme(QObject* parent = nullptr);

    QString section() const;
    void setSection(const QString& raw);
    // Computed from palette_ on each read, so setSection only has to change the section and emit.
    QColor accent() const { return palette_.accent(); }
    QColor gradientLight() const { return palette_.gradient().light; }
    QColor gradientDark() const { return palette_.gradient().dark; }

    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool on);
    bool applicationActive() const { return active_; }
    void setApplicationActive(bool active);
    // Not stored, so both setters must emit motionChanged for it to stay current: leaving the
    // application turns it false even with reduce motion off.
    bool animationsLive() const { return active_ && !reduceMotion_; }

    QStringList sections() const;
    Q_INVOKABLE QString title(const QString& raw) const;
    Q_INVOKABLE QString symbol(const QString& raw) const;
    Q_INVOKABLE QColor accentOf(const QString& raw) const;
    Q_INVOKABLE QColor gradientLightOf(const QString& raw) const;
    Q_INVOKABLE QColor gradientDarkOf(const QString& raw) const;

    static QColor base() { return colors::base(); }
    static QColor text() { return colors::text(1); }
    // Same function as text, with 1, 0.64 and 0.48 for the three strengths.
    static QColor textSecondary() { return colors::text(0.64); }
    static QColor textFaint() { return colors::text(0.48); }
    static QColor warning() { return colors::warning(); }
    static QEasingCurve spring();
    static QEasingCurve bounce();
    static QEasingCurve settle();
    static QEasingCurve easeInOut();
    static QEasingCurve easeOut();
    static int springMs();
    static int bounceMs();
    static int settleMs();
    static QString fontFamily();
    static QString monoFamily();
    static QString roundedFamily();

  signals:
    void sectionChanged();
    // Shared by three properties; a handler has to read the values to learn which one changed.
    void motionChanged();

  private:
    // The section inside it is this object's sole record of the current section.
    Palette palette_;
    // The constructor replaces this default with the system setting.
    bool reduceMotion_ = false;
    bool active_ = true;
};

}  // namespace lumora::app
