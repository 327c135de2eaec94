// What the junk section's root view shows for the model's phase: the shared intro screen before
// a scan, the progress screen while scanning, cleaning and waiting for applications, the results
// after a scan and the done screen after a clean, with every text and number those screens get.
// Properties change together, signalled once. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "app/sections/junk/JunkModel.h"

namespace lumora::app {

namespace junk {
// The progress screen's amount: found bytes while scanning (never below one byte), else the
// planned bytes times the progress, "—" below one byte.
QString progressAmount(const JunkModel& model);
// The names the done screen's note gives before it counts the rest: the note stays a few lines.
inline constexpr int doneNoteNames = 6;
// The done screen's note: the applications left open, or empty.
QString doneNote(const std::vector<std::string>& skipped);
// The label beside the number of removed items, in the plural form of that number.
QString removedLabel(std::int64_t count);
}  // namespace junk

class JunkSectionScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::JunkModel* model READ model WRITE setModel NOTIFY modelChanged)
    // "intro", "progress", "results" or "done".
    Q_PROPERTY(QString screen READ screen NOTIFY changed)
    Q_PROPERTY(QString introTitle READ introTitle CONSTANT)
    Q_PROPERTY(QString introText READ introText CONSTANT)
    Q_PROPERTY(QVariantList introFeatures READ introFeatures CONSTANT)
    Q_PROPERTY(QString introButton READ introButton CONSTANT)
    Q_PROPERTY(QString verb READ verb NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString amount READ amount NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)
    // ProgressStepRow, DoneStat and DoneFailure values.
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(QString freed READ freed NOTIFY changed)
    Q_PROPERTY(QVariantList stats READ stats NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QVariantList failures READ failures NOTIFY changed)

  public:
    using QObject::QObject;

    JunkModel* model() const { return model_; }
    void setModel(JunkModel* model);

    QString screen() const;
    static QString introTitle();
    static QString introText();
    static QVariantList introFeatures();
    static QString introButton();
    QString verb() const;
    double progress() const;
    QString amount() const;
    QString path() const;
    QVariantList steps() const;
    QString freed() const;
    QVariantList stats() const;
    QString note() const;
    QVariantList failures() const;

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void finish();

  signals:
    void modelChanged();
    void changed();

  private:
    engine::CleanReport report() const;

    QPointer<JunkModel> model_;
};

}  // namespace lumora::app
