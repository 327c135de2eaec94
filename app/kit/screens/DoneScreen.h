#pragma once
// The done screen's decisions. Its children come in one after another (title 0.45 s, freed line
// 0.55 s, stat card n at 0.65 + 0.09 n s, note and failures 0.95 s, finish 1.0 s); the stat
// cards share the 564-point row equally after their 12-point gaps. The freed line draws the
// amount stronger than the words around it. The failure list shows at most `limit` lines, each
// the file name (the path's last component) and the reason, and counts the rest in a closing
// line ("и ещё 3"). An empty amount means nothing was freed, and the freed line says so.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <vector>

#include "app/kit/screens/ScreenRows.h"

namespace lumora::app {

namespace done {

inline constexpr double rowWidth = 564;
inline constexpr double cardGap = 12;
inline constexpr int failureLimit = 6;

enum class Child { title, freed, note, failures, finish };
double appearDelay(Child child);
double statDelay(int index);
double statCardWidth(int count);
// The freed line, "Освобождено <freed> на диске", as plain text and as rich text with the
// amount semibold in the opaque text colour; with no amount, a sentence that nothing was freed.
QString freedText(const QString& freed);
QString freedLine(const QString& freed);
double chevronAngle(bool expanded);  // 90 pointing down, else 0

// The path's last component, a trailing "/" ignored; the whole path without a "/".
QString fileName(const QString& path);
QList<FailureLine> shownLines(const QList<DoneFailure>& failures, int limit);
// Empty when every failure is shown.
QString overflowLine(int count, int limit);

}  // namespace done

// The failure list for QML: DoneFailure values in (maps with the same names read alike),
// FailureLine values out.
class FailureList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList failures READ failures WRITE setFailures NOTIFY changed)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY changed)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
    Q_PROPERTY(QString overflow READ overflow NOTIFY changed)

  public:
    using QObject::QObject;
    QVariantList failures() const;
    void setFailures(const QVariantList& failures);
    int limit() const { return limit_; }
    void setLimit(int limit);
    QVariantList lines() const;
    QString overflow() const;

  signals:
    void changed();

  private:
    QList<DoneFailure> failures_;
    int limit_ = done::failureLimit;
};

class DoneStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double titleDelay READ titleDelay CONSTANT)
    Q_PROPERTY(double freedDelay READ freedDelay CONSTANT)
    Q_PROPERTY(double noteDelay READ noteDelay CONSTANT)
    Q_PROPERTY(double failuresDelay READ failuresDelay CONSTANT)
    Q_PROPERTY(double finishDelay READ finishDelay CONSTANT)
    Q_PROPERTY(double rowWidth READ rowWidth CONSTANT)
    Q_PROPERTY(double cardGap READ cardGap CONSTANT)
    Q_PROPERTY(int failureLimit READ failureLimit CONSTANT)

  public:
    using QObject::QObject;
    static double titleDelay() { return done::appearDelay(done::Child::title); }
    static double freedDelay() { return done::appearDelay(done::Child::freed); }
    static double noteDelay() { return done::appearDelay(done::Child::note); }
    static double failuresDelay() { return done::appearDelay(done::Child::failures); }
    static double finishDelay() { return done::appearDelay(done::Child::finish); }
    static double rowWidth() { return done::rowWidth; }
    static double cardGap() { return done::cardGap; }
    static int failureLimit() { return done::failureLimit; }
    Q_INVOKABLE static double statDelay(int index) { return done::statDelay(index); }
    Q_INVOKABLE static double statCardWidth(int count) { return done::statCardWidth(count); }
    Q_INVOKABLE static QString freedText(const QString& freed) { return done::freedText(freed); }
    Q_INVOKABLE static QString freedLine(const QString& freed) { return done::freedLine(freed); }
    Q_INVOKABLE static double chevronAngle(bool expanded) { return done::chevronAngle(expanded); }
    // A failure and a stat card as QML writes them.
    Q_INVOKABLE static lumora::app::DoneFailure failure(const QString& path,
                                                        const QString& reason) {
        return {.path = path, .reason = reason};
    }
    Q_INVOKABLE static lumora::app::DoneStat stat(const QString& value, const QString& label) {
        return {.value = value, .label = label};
    }
};

}  // namespace lumora::app
