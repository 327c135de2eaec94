#pragma once
// The progress screen's numbers. The ring and the percentage show the displayed progress D: the
// larger of the highest progress recorded since the screen came up (`peak`) and the current one,
// where, once the screen has started (right after it is shown), anything up to 7 % counts as 7 %.
// Progress that goes back keeps showing its earlier maximum; a progress that is not a number
// changes nothing. The value the screen was made with is never recorded. The percentage rounds
// D × 100 half away from zero; the arc runs to D but never less than a 0.005 stub.
//
// ProgressModel shows the changes of one update together: animated ease-out over 0.3 s when the
// path changed in it, at once otherwise; the start after showing is animated 0.5 s after a 0.1 s
// wait.
#include "app/kit/screens/UpdateBatch.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <cstdint>

namespace lumora::app::progress {

inline constexpr double startFloor = 0.07;
inline constexpr double stubArc = 0.005;

struct Display {
    bool started = false;
    double peak = 0;

    double shown(double progress) const;
    double displayed(double progress) const;
    // A change of the progress while the screen is up.
    void record(double progress);
};

std::int64_t percent(double displayed);
double arcEnd(double displayed);
// "<verb> · <N>%", the verb line; `lead` is the part before the number, drawn in the system
// face, the rest in the face whose digits do not jitter.
struct Title {
    QString lead;
    QString number;
    QString text() const { return lead + number; }
};
Title title(const QString& verb, std::int64_t percent);

struct Animation {
    int delayMs = 0;
    int durationMs = 0;  // 0: shown at once
    bool operator==(const Animation&) const = default;
};
inline constexpr Animation pathAnimation{0, 300};
inline constexpr Animation startAnimation{100, 500};

}  // namespace lumora::app::progress

namespace lumora::app {

class ProgressModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY inputChanged)
    Q_PROPERTY(QString verb READ verb WRITE setVerb NOTIFY inputChanged)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY inputChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY inputChanged)
    // What the screen shows, changed together; the animation is set before the values change.
    Q_PROPERTY(int animationMs READ animationMs NOTIFY animationChanged)
    Q_PROPERTY(int animationDelayMs READ animationDelayMs NOTIFY animationChanged)
    Q_PROPERTY(double arcEnd READ arcEnd NOTIFY shownChanged)
    Q_PROPERTY(qint64 percent READ percent NOTIFY shownChanged)
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(QString titleLead READ titleLead NOTIFY shownChanged)
    Q_PROPERTY(QString titleNumber READ titleNumber NOTIFY shownChanged)
    Q_PROPERTY(QString shownAmount READ shownAmount NOTIFY shownChanged)
    Q_PROPERTY(QString shownPath READ shownPath NOTIFY shownChanged)

  public:
    explicit ProgressModel(QObject* parent = nullptr);

    double progress() const { return progress_; }
    void setProgress(double progress);
    QString verb() const { return verb_; }
    void setVerb(const QString& verb);
    QString amount() const { return amount_; }
    void setAmount(const QString& amount);
    QString path() const { return path_; }
    void setPath(const QString& path);

    int animationMs() const { return animation_.durationMs; }
    int animationDelayMs() const { return animation_.delayMs; }
    double arcEnd() const { return arcEnd_; }
    qint64 percent() const { return percent_; }
    QString title() const { return title_.text(); }
    QString titleLead() const { return title_.lead; }
    QString titleNumber() const { return title_.number; }
    QString shownAmount() const { return shownAmount_; }
    QString shownPath() const { return shownPath_; }
    const progress::Display& display() const { return display_; }

    void classBegin() override {}
    // The screen is shown: it starts.
    void componentComplete() override;

  signals:
    void inputChanged();
    void animationChanged();
    void shownChanged();

  private:
    void show(progress::Animation animation);

    double progress_ = 0;
    QString verb_, amount_, path_;
    progress::Display display_;
    progress::Animation animation_;
    double arcEnd_ = progress::stubArc;
    qint64 percent_ = 0;
    progress::Title title_;
    QString shownAmount_, shownPath_;
    UpdateBatch batch_;
};

}  // namespace lumora::app
