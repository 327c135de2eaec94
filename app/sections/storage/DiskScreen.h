// The storage browser's views read and act through this object: everything they show (places,
// toolbar, crumbs, summary, content case, row pieces, selection bar, context menu) comes from
// the presenters over the section model and the application model's two storage settings, and
// every action goes to one of those models. `crumbRow` changes only with the trail, its titles
// or the width the bar reports; `places` only with the places and the browsed folder; the rest
// follows any change of the models. `disks` holds the disk rows keyed by place, so a volume that
// mounts or ejects inserts or removes just its row and the others slide. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/kit/controls/KeyedListModel.h"
#include "app/sections/storage/DiskContentCase.h"
#include "app/sections/storage/DiskModel.h"
#include "app/sections/storage/PlacesWidthLatch.h"
#include "app/sections/storage/SelectionBar.h"
#include "app/sections/storage/StorageRows.h"
#include "engine/storage/DiskEntry.h"

namespace lumora::app {

class DiskScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::DiskModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The section.
    Q_PROPERTY(bool showsPlaces READ showsPlaces NOTIFY changed)
    Q_PROPERTY(bool confirming READ confirming NOTIFY changed)
    // The selection bar.
    Q_PROPERTY(bool selectionShown READ selectionShown NOTIFY changed)
    Q_PROPERTY(QString selectionCaption READ selectionCaption NOTIFY changed)
    Q_PROPERTY(QString selectionTotal READ selectionTotal NOTIFY changed)
    Q_PROPERTY(QString removeTitle READ removeTitle NOTIFY changed)
    Q_PROPERTY(bool removeEnabled READ removeEnabled NOTIFY changed)
    // "", "needsHelper", "readOnly" or "protected", and its words.
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY changed)
    // What a protected row's lock says.
    Q_PROPERTY(QString lockText READ lockText NOTIFY changed)
    Q_PROPERTY(double bottomMargin READ bottomMargin NOTIFY changed)
    // The places column: DiskPlaceGroup values, and the disks' rows keyed.
    Q_PROPERTY(QVariantList places READ places NOTIFY placesChanged)
    Q_PROPERTY(lumora::app::KeyedListModel* disks READ disks CONSTANT)
    // Header and toolbar; the buttons are DiskToolbarButton values.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantList toolbarButtons READ toolbarButtons NOTIFY changed)
    Q_PROPERTY(bool largeRows READ largeRows NOTIFY changed)
    Q_PROPERTY(bool showsHidden READ showsHidden NOTIFY changed)
    Q_PROPERTY(QString sortTitle READ sortTitle NOTIFY changed)
    Q_PROPERTY(int sortKey READ sortKey NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
    // The path bar; the crumbs are DiskCrumb values.
    Q_PROPERTY(double crumbsWidth READ crumbsWidth WRITE setCrumbsWidth NOTIFY crumbsChanged)
    Q_PROPERTY(QVariantList crumbRow READ crumbRow NOTIFY crumbsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // The content.
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(lumora::app::storage::Placeholder placeholder READ placeholder NOTIFY changed)
    // The views' fixed labels and tool tips, by name.
    Q_PROPERTY(lumora::app::DiskTexts texts READ texts CONSTANT)

  public:
    using QObject::QObject;
    ~DiskScreen() override;

    DiskModel* model() const { return model_; }
    void setModel(DiskModel* model);

    bool showsPlaces() const;
    bool confirming() const;
    bool selectionShown() const;
    QString selectionCaption() const;
    QString selectionTotal() const;
    QString removeTitle() const;
    bool removeEnabled() const;
    QString notice() const;
    QString noticeText() const;
    QString lockText() const;
    double bottomMargin() const;
    QVariantList places() const;
    KeyedRows<DiskPlaceRow>* disks() { return &disks_; }
    QString title() const;
    QVariantList toolbarButtons() const;
    bool largeRows() const;
    bool showsHidden() const;
    QString sortTitle() const;
    int sortKey() const;
    bool sortAscending() const;
    double crumbsWidth() const { return crumbsWidth_; }
    void setCrumbsWidth(double width);
    QVariantList crumbRow() const;
    bool busy() const;
    // The listed folder's summary; none until the browsed folder's rows are there.
    QString summary() const;
    QString content() const;
    storage::Placeholder placeholder() const;
    static DiskTexts texts();

    // A font of the family `pixels` logical pixels high, for the sizes between whole pixels.
    Q_INVOKABLE static QFont sizedFont(const QString& family, double pixels, bool semibold);

    // The section.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    Q_INVOKABLE void sectionWidth(double width);
    Q_INVOKABLE void removeSelection();
    Q_INVOKABLE void openHelperSettings();
    // The places column.
    Q_INVOKABLE void openPlace(const QString& path);
    Q_INVOKABLE void ejectPlace(const QString& path);
    Q_INVOKABLE void revealPlace(const QString& path);
    // The toolbar; `button` is a toolbar button's identifier.
    Q_INVOKABLE void press(const QString& button);
    Q_INVOKABLE void chooseLargeRows(bool on);
    Q_INVOKABLE void toggleHidden();
    // The hidden files switch asks for `on`.
    Q_INVOKABLE void showHidden(bool on);
    Q_INVOKABLE void chooseSortKey(int key);
    Q_INVOKABLE void chooseSortDirection(bool ascending);
    Q_INVOKABLE void headerClicked(int key);
    // The path bar.
    Q_INVOKABLE void openPath(const QString& path);
    // The content.
    Q_INVOKABLE void askForAccess();
    // Rows: their pieces (the sizes passed so that a binding follows them).
    Q_INVOKABLE lumora::app::DiskRowLook rowPieces(const QString& path, double bytes,
                                                   bool complete);
    Q_INVOKABLE void clickRow(const QString& path, int modifiers);
    Q_INVOKABLE void activateRow(const QString& path);
    // The context menu over a row (empty path: over empty space): "open", "reveal" and "remove"
    // (not `shown` when not offered), each divided from "reveal"; its items act on the rows
    // captured now. Over a large selection nothing goes through it here: the menu reads its
    // tally, as the selection bar does, and its items gather what they need off the GUI thread.
    Q_INVOKABLE lumora::app::DiskMenuChoices menuFor(const QString& path);
    Q_INVOKABLE void runMenu(const QString& action);
    // The keyboard.
    Q_INVOKABLE void openSelection();
    Q_INVOKABLE void selectAll();
    // Up, Down, Home or End (Shift extends): moves the selection, then `cursorMoved`.
    Q_INVOKABLE void moveSelection(int key, int modifiers);
    // A click on the list's empty space.
    Q_INVOKABLE void clearSelection();

  signals:
    void modelChanged();
    void changed();
    void placesChanged();
    void crumbsChanged();
    // The row the keys reached, for the list to scroll to.
    void cursorMoved(int row);

  private:
    storage::SelectionNotice selectionNotice() const;
    void watch();
    void folderMayHaveChanged();
    void play(SoundCue cue) const;
    QList<DiskPlaceRow> placeRows(const std::vector<engine::StoragePlace>& places,
                                  bool disks) const;
    void updateDisks();
    void runMenuOverSelection(const QString& action);
    // Hands the menu's large selection to the model to let go of off the GUI thread.
    void letGoOfMenuSelection();

    QPointer<DiskModel> model_;
    std::vector<QMetaObject::Connection> watched_;
    storage::PlacesWidthLatch latch_;
    KeyedRows<DiskPlaceRow> disks_{this};
    bool shown_ = false;
    std::optional<double> width_;
    double crumbsWidth_ = 0;
    QStringList crumbTitles_;
    std::vector<std::string> crumbPaths_;
    std::set<std::string> menuIds_;
    std::vector<engine::DiskEntry> menuEntries_;
    // The large selection a menu over it acts on, instead of its ids and entries.
    std::shared_ptr<const SelectedPaths> menuSelection_;
};

}  // namespace lumora::app
