// The window's toast as the toast layer shows it: the application model's current toast (its
// id, text, the mark and colour of its kind, and its Trash offer), the trailing padding that
// depends on the offer, whether the layer takes clicks at all (only while a toast is held, so
// one fading out cannot be clicked), and the Trash button's action. A toast is never wider than
// the content area it floats over: past that its text folds onto more lines, the mark and the
// Trash button beside them whole, and the toast grows upwards.
//
// The toast's lifetime is the application model's (shown, replaced, cleared 4 s later or by a
// section switch); this model only mirrors it. GUI thread only; properties signal only a change.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/shell/model/Toast.h"

namespace lumora::app {

class AppModel;

class ToastModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
    Q_PROPERTY(bool present READ present NOTIFY changed)
    Q_PROPERTY(QString toastId READ toastId NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString mark READ mark NOTIFY changed)
    Q_PROPERTY(bool offersTrash READ offersTrash NOTIFY changed)
    Q_PROPERTY(int trailingPadding READ trailingPadding NOTIFY changed)

  public:
    static constexpr int leadingPadding = 16;
    static constexpr int trailingPaddingWithButton = 6;
    static constexpr int trailingPaddingPlain = 18;
    static constexpr double markSize = 12;
    static constexpr double spacing = 10;        // between the mark, the text and the button
    static constexpr double sideMargin = 20;     // the least room from the content area's edges
    static constexpr double lineHeight = 44;     // a toast of one line
    static constexpr double foldedPadding = 12;  // above and below a folded text

    explicit ToastModel(AppModel& app, QObject* parent = nullptr);

    bool present() const { return shown_.has_value(); }
    QString toastId() const;
    QString text() const;
    // The symbol of the toast's kind: a check mark for something done, an "i" for something to
    // know, a warning sign for a failure.
    QString mark() const;
    // The mark's colour: the section's accent for something done.
    Q_INVOKABLE QColor markColor(const QColor& accent) const;
    bool offersTrash() const { return shown_ && shown_->offersTrash(); }
    int trailingPadding() const;
    // The width of the toast's text in a content area `areaWidth` wide: its one line
    // (`lineWidth`) where that fits beside the mark and the Trash button (`buttonWidth`, 0 while
    // the toast has none), else what is left there, onto which the text folds.
    Q_INVOKABLE double textWidth(double areaWidth, double lineWidth, double buttonWidth) const;
    // The toast's height around its text `textHeight` high: one line's, or more for a folded one.
    Q_INVOKABLE double height(double textHeight) const;

    // The user's home Trash (in the user's data folder when the environment names one).
    static std::string homeTrash(const std::string& home, const std::string& dataHome);
    // The "files" folders of the Trash that items from `folders` went to, each once.
    static std::vector<std::string> trashFolders(const std::vector<std::string>& folders,
                                                 const std::string& homeTrash);
    // Opens the Trash the toast's items went to in the file manager, and leaves the toast; where
    // nothing opens it, a toast says so.
    Q_INVOKABLE void openTrash();

  signals:
    void changed();

  private:
    void follow();

    AppModel& app_;
    std::optional<Toast> shown_;
};

}  // namespace lumora::app
