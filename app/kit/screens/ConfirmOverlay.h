#pragma once
// The one confirmation layer of the window. It watches one flag per section model and is up
// exactly while at least one is raised; the card shows the panel of the first raised flag in the
// order of precedence (the junk section's consent prompt, then the confirmations of junk,
// uninstaller, storage, privacy, startup items and large files). Dismissal (a click beside the
// card, or Escape, which it always takes) lowers every raised flag through its model's own
// setter, playing the failure cue once for each.
//
// The section models are read by name from the application model (`app`), which makes them on
// first use; the overlay asks for all six each time it is evaluated. The sound engine is the
// application model's `sound`.
#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <vector>

namespace lumora::app {

struct ConfirmRoute {
    const char* model;  // the application model's property holding the section model
    const char* flag;   // the section model's Bool property
    const char* panel;  // the panel shown for it
};

// In the order of precedence, which is also the order of dismissal.
inline constexpr std::array<ConfirmRoute, 7> confirmRoutes{{
    {"junk", "askingConsent", "JunkConsentPrompt"},
    {"junk", "confirming", "JunkConfirm"},
    {"uninstaller", "confirming", "UninstallConfirm"},
    {"disk", "confirming", "DiskConfirm"},
    {"privacy", "confirming", "PrivacyConfirm"},
    {"startup", "confirming", "StartupConfirm"},
    {"largeFiles", "confirming", "LargeFilesConfirm"},
}};

// The order the section models are asked for when the overlay is evaluated.
inline constexpr std::array<const char*, 6> confirmModelOrder{
    "uninstaller", "largeFiles", "junk", "disk", "privacy", "startup"};

class ConfirmState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* app READ app WRITE setApp NOTIFY appChanged)
    Q_PROPERTY(bool up READ up NOTIFY changed)
    // The panel of the first raised flag; while the overlay goes down it keeps the last one, so
    // the card leaves with its content.
    Q_PROPERTY(QString panel READ panel NOTIFY changed)

  public:
    using QObject::QObject;

    QObject* app() const { return app_; }
    void setApp(QObject* app);
    bool up() const { return up_; }
    QString panel() const { return panel_; }

    // Lowers every raised flag, in the order of precedence, with the failure cue for each.
    Q_INVOKABLE void dismiss();
    // An Escape delivered to the overlay: dismisses; always handled.
    Q_INVOKABLE bool escape();

  signals:
    void appChanged();
    void changed();
    // The overlay came up, or a different panel took the card: a fresh panel is shown.
    void raised();

  private slots:
    void evaluate();

  private:
    void watch();
    QObject* sectionModel(const char* name) const;
    bool flag(const ConfirmRoute& route) const;
    void playFailure() const;

    QPointer<QObject> app_;
    std::vector<QMetaObject::Connection> watched_;
    bool up_ = false;
    QString panel_;
    bool dismissing_ = false;  // the flags come down together: one evaluation at the end
};

}  // namespace lumora::app
