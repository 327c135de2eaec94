// The window's toast as the toast layer shows it: the application model's current toast (its
// id, text, the mark and colour of its kind, and its Trash offer), the trailing padding that
// depends on the offer, whether the layer takes clicks at all (only while a toast is held, so
// one fading out cannot be clicked), and the Trash button's action. A toast is never wider than
// the content area it floats over: past that its text folds onto more lines, the mark and the
// Trash button beside them whole, and the toast grows upwards. While a sheet is up (a card in
// the window's middle whose buttons are at its foot) the toast keeps clear of the card; and a
// click on the toast never reaches what lies beneath it.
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
#include "app/shell/runtime/DetachedReads.h"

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
    static constexpr double sheetGap = 12;  // the least room between a sheet's card and the toast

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
    // The top edge of a toast `height` high in a window `windowHeight` high, its resting place
    // `restingTop`. While a sheet is up (`sheetUp`, its card from `sheetTop` to `sheetBottom`)
    // a toast that would come within `sheetGap` of the card goes below it where the window has
    // room, else above it, else to the window's top: the card's buttons, at its foot, are never
    // covered.
    Q_INVOKABLE double top(double restingTop, double height, double windowHeight, bool sheetUp,
                           double sheetTop, double sheetBottom) const;

    // The user's home Trash (in the user's data folder when the environment names one).
    static std::string homeTrash(const std::string& home, const std::string& dataHome);
    // The "files" folders of the Trash that items from `folders` went to, each once.
    static std::vector<std::string> trashFolders(const std::vector<std::string>& folders,
                                                 const std::string& homeTrash);
    // Opens the Trash the toast's items went to in the file manager, and leaves the toast; where
    // nothing opens it, a toast says so. Which Trash that is asks the items' file systems, on a
    // detached read: the file manager is asked once the answer comes, never while it is out.
    Q_INVOKABLE void openTrash();

  signals:
    void changed();

  private:
    void follow();

    AppModel& app_;
    std::optional<Toast> shown_;
    DetachedReads reads_;
};

}  // namespace lumora::app
