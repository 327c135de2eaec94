// What the large files section's root view shows for the model's phase: the intro screen with
// the place picker, the progress screen of the quick pass, or the results; with every text and
// number those screens get. Place rows are a keyed list (key: the place's id). Everything is
// recomputed from the model whenever it changes. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "app/kit/controls/KeyedListModel.h"
#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesRows.h"

namespace lumora::app {

class LargeFilesScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::LargeFilesModel* model READ model WRITE setModel NOTIFY modelChanged)
    // "intro", "progress" or "results"; signalled only when it changes, since the intro reads the
    // places again as it comes up.
    Q_PROPERTY(QString screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(QString introTitle READ introTitle CONSTANT)
    Q_PROPERTY(QString introText READ introText CONSTANT)
    Q_PROPERTY(QVariantList introFeatures READ introFeatures CONSTANT)
    Q_PROPERTY(QString introButton READ introButton CONSTANT)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    Q_PROPERTY(QString verb READ verb CONSTANT)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    // The progress screen eases to a new progress in and out over this time.
    Q_PROPERTY(int progressEaseMs READ progressEaseMs CONSTANT)
    Q_PROPERTY(QString amount READ amount NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)
    // ProgressStepRow values.
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(QString placesHeader READ placesHeader CONSTANT)
    Q_PROPERTY(QString addFolderTitle READ addFolderTitle CONSTANT)
    Q_PROPERTY(lumora::app::KeyedListModel* places READ places CONSTANT)

  public:
    explicit LargeFilesScreen(QObject* parent = nullptr);

    LargeFilesModel* model() const { return model_; }
    void setModel(LargeFilesModel* model);

    QString screen() const { return screen_; }
    static QString introTitle();
    static QString introText();
    static QVariantList introFeatures();
    static QString introButton();
    bool canStart() const;
    static QString verb();
    double progress() const;
    static int progressEaseMs() { return LargeFilesModel::quickProgressMs; }
    QString amount() const;
    QString path() const;
    QVariantList steps() const;
    static QString placesHeader();
    static QString addFolderTitle();
    KeyedRows<LargeFilesPlaceRow>* places() { return &places_; }

    // The intro screen came on screen: the places are read again.
    Q_INVOKABLE void introShown();
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void togglePlace(const QString& id);
    Q_INVOKABLE void pickFolder();

  signals:
    void modelChanged();
    void screenChanged();
    void changed();

  private:
    void update();

    QPointer<LargeFilesModel> model_;
    std::shared_ptr<void> spaceWatch_;  // the volumes read every few seconds while on screen
    QString screen_ = QStringLiteral("intro");
    KeyedRows<LargeFilesPlaceRow> places_;
};

}  // namespace lumora::app
