/*
 * Presents the application in the model's focus: its heading, figures, notice and the rows of its
 * related items. Signals of the model lead to `update`, which takes a fresh copy of the focused
 * entry, rebuilds the state, the pill and the rows, and then emits `changed`. The other getters
 * work from that entry, while the items, the checks and the time are read from the model when
 * needed. User actions go back to the model, whose signals bring the result here.
 */
#include "app/sections/uninstaller/UninstallerDetailPane.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <array>

#include <algorithm>

#include "app/kit/text/Lumora.h"
#include "app/kit/theme/FileIcon.h"
#include "app/kit/theme/Metrics.h"
#include "app/kit/theme/Palette.h"
#include "app/kit/theme/Theme.h"
#include "app/sections/uninstaller/UninstallerPresentation.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/FileManagerToast.h"
#include "app/shell/runtime/ShellClock.h"
#include "platform/PathRules.h"

namespace lumora::app {
namespace {

// Translates a text that was marked elsewhere with QT_TRANSLATE_NOOP, since the translation tools
// cannot find a literal behind a variable.
QString localized(const char* text) {
    return Lumora::tr(text);
}

// Gives `focusedItems` something lasting to refer to when there is no list to return.
const std::vector<engine::RelatedItem> noItems;

// The four figures' titles, in their order.
std::array<QString, 4> figureTitles() {
    // The order must match the values in `tiles`, which pairs the two arrays by index.
    return {localized(QT_TRANSLATE_NOOP("Lumora", "Всего")),
            localized(QT_TRANSLATE_NOOP("Lumora", "Программа")),
            localized(QT_TRANSLATE_NOOP("Lumora", "Данные и кэши")),
            localized(QT_TRANSLATE_NOOP("Lumora", "Последний запуск"))};
}

}  // namespace

UninstallerDetailPane::UninstallerDetailPane(QObject* parent) : QObject(parent) {}

// Passing null is allowed: the closing `update` then clears the focus, the pill and the rows.
void UninstallerDetailPane::setModel(UninstallerModel* model) {
    if (model == model_) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        for (void (UninstallerModel::*signal)() :
             {&UninstallerModel::appsChanged, &UninstallerModel::revisionChanged,
              &UninstallerModel::focusChanged, &UninstallerModel::sortChanged})
            connect(model_, signal, this, &UninstallerDetailPane::update);
        // These signals belong to the base class, so their member pointers have another type and
        // need a list of their own.
        for (void (SectionModel::*signal)() :
             {&SectionModel::phaseChanged, &SectionModel::searchChanged})
            connect(model_, signal, this, &UninstallerDetailPane::update);
    }
    emit modelChanged();
    update();
}

double UninstallerDetailPane::now() const {
    return model_ ? model_->app().environment().clock.now() : 0;
}

// Refers to the model's own list or to `noItems`, without copying. Use the result at once and do
// not keep it across a change of the model's related items. An application with no entry yet looks
// the same as one with an empty list.
const std::vector<engine::RelatedItem>& UninstallerDetailPane::focusedItems() const {
    if (!model_ || !focused_) return noItems;
    auto found = model_->related().find(focused_->id());
    return found == model_->related().end() ? noItems : found->second;
}

// The order matters: the focus comes first because `focusedItems` depends on it, and `changed`
// goes out last so that QML reads the new state, pill and rows together. A focused entry can only
// come from a model, so the branch below uses `model_` without testing it again.
void UninstallerDetailPane::update() {
    focused_ = model_ ? model_->focusedApp() : std::nullopt;
    QList<UninstallerItemLine> rows;
    if (focused_) {
        const std::vector<engine::RelatedItem>& items = focusedItems();
        state_ = model_->checkState(focused_->id());
        // True only when the bundle itself is checked; checking every other item does not make the
        // application go whole. The pill needs this besides the overall check state.
        const bool removesWhole =
            std::any_of(items.begin(), items.end(), [this](const engine::RelatedItem& item) {
                return item.isApplicationBundle && model_->checked().contains(item.id());
            });
        const uninstaller::ModePill pill =
            uninstaller::modePill(focused_->app.isSystem, state_, removesWhole);
        pill_ = {pill.text, pill.textColor, pill.background};
        const std::string home = model_->app().home();
        int index = 0;
        for (const engine::RelatedItem& item : items) {
            const QString id = QString::fromStdString(item.id());
            const QString name = QString::fromStdString(platform::path::lastComponent(item.url));
            const bool checked = model_->checked().contains(item.id());
            // The object id uses the full location while the shown one is shortened against the
            // home folder: location "/a" and name "b" give "uninstaller.item./a/b". Both parts go
            // into one `arg` call, so a "%1" or "%2" inside a path is not replaced in turn. A
            // system application's rows are all locked, and the appearance delay grows from the
            // row's place, starting at 0.
            rows << UninstallerItemLine{
                .key = id,
                .objectId = QStringLiteral("uninstaller.item.%1/%2")
                                .arg(QString::fromStdString(item.location), name),
                .name = name,
                .icon = fileIconSource(QString::fromStdString(item.url)),
                .location = uninstaller::homeAbbreviated(item.location, home),
                .isLikely = item.isLikely,
                .likelyTip = uninstaller::likelyReasonText(item.likelyReason),
                .isShared = !item.sharedWith.empty(),
                .sharedTip = uninstaller::sharedHelp(model_->sharingAppNames(item)),
                .needsPrivileges = item.needsPrivileges,
                .size = uninstaller::sizeText(item.size),
                .sizeColor = checked ? colors::text() : colors::text(0.48),
                .checked = checked,
                .locked = focused_->app.isSystem,
                .appearDelay = uninstaller::itemRowDelay(index++)};
        }
    } else {
        // Without a focus the old state and pill must be reset, or the pane would keep those of
        // the previous application.
        state_ = CheckState::off;
        pill_ = {};
    }
    items_.setRows(std::move(rows));
    emit changed();
}

QString UninstallerDetailPane::focusKey() const {
    return focused_ ? QString::fromStdString(focused_->id()) : QString();
}

QString UninstallerDetailPane::name() const {
    return focused_ ? QString::fromStdString(focused_->app.name) : QString();
}

QString UninstallerDetailPane::icon() const {
    return focused_ ? fileIconSource(QString::fromStdString(focused_->app.url)) : QString();
}

QString UninstallerDetailPane::versionLine() const {
    return focused_ ? uninstaller::versionLine(focused_->app) : QString();
}

// The figures are worked out on each read, with the clock's current time, so the last launch is
// counted from the moment of reading.
QVariantList UninstallerDetailPane::tiles() const {
    if (!focused_) return {};
    const uninstaller::Tiles t = uninstaller::tiles(*focused_, focusedItems(), now());
    const std::array<QString, 4> titles = figureTitles();
    const std::array<QString, 4> values = {t.total, t.application, t.data, t.lastLaunch};
    QVariantList list;
    for (std::size_t i = 0; i < titles.size(); ++i)
        list.append(QVariant::fromValue(UninstallerTile{.title = titles[i], .value = values[i]}));
    return list;
}

// Measures the titles in the font and pixel size set here, so the number of columns follows the
// translated widths. These must agree with the font the titles are drawn in, or the columns would
// be chosen for the wrong widths.
int UninstallerDetailPane::figureColumns(double rowWidth) const {
    QFont font(Theme::fontFamily());
    font.setPixelSize(static_cast<int>(Metrics().textSmall));
    const QFontMetricsF metrics(font);
    std::vector<double> widths;
    for (const QString& title : figureTitles()) widths.push_back(metrics.horizontalAdvance(title));
    return uninstaller::figureColumns(rowWidth, widths);
}

QString UninstallerDetailPane::notice() const {
    if (!focused_) return {};
    auto n = uninstaller::appNotice(*focused_, now());
    return n ? n->text : QString();
}

// Asks for the same notice as `notice`, so the symbol and the text come from one rule; both are
// empty when there is none.
QString UninstallerDetailPane::noticeSymbol() const {
    if (!focused_) return {};
    auto n = uninstaller::appNotice(*focused_, now());
    return n ? n->symbol : QString();
}

QString UninstallerDetailPane::itemCount() const {
    return uninstaller::itemCountText(static_cast<int>(focusedItems().size()));
}

// There has to be something to check, and a system application's items cannot be chosen.
bool UninstallerDetailPane::showsToggle() const {
    return focused_ && !focused_->app.isSystem && !focusedItems().empty();
}

QString UninstallerDetailPane::toggleTitle() const {
    return uninstaller::toggleFocusedTitle(state_);
}

// An empty list under a focused application is taken as a search still running, so this and
// `showsToggle` are never true together.
bool UninstallerDetailPane::searching() const {
    return focused_ && focusedItems().empty();
}

QString UninstallerDetailPane::likelyTitle() {
    return Lumora::tr("Возможно");
}

QString UninstallerDetailPane::sharedTitle() {
    return Lumora::tr("Общий");
}

QString UninstallerDetailPane::helperTip() {
    return Lumora::tr("Удаляется через помощник");
}

QString UninstallerDetailPane::revealTitle() {
    return Lumora::tr("Показать в папке");
}

void UninstallerDetailPane::toggleFocused() {
    if (model_ && focused_) model_->toggleApp(focused_->id());
}

// Repeats the rule behind the locked rows, so a call from QML cannot change the choice for a
// system application.
void UninstallerDetailPane::toggleItem(const QString& id) {
    if (model_ && focused_ && !focused_->app.isSystem) model_->toggleItem(id);
}

// The id doubles as the item's path. It is passed on only if it belongs to the application now in
// focus, so a click on a row left over from an earlier focus opens nothing.
void UninstallerDetailPane::reveal(const QString& id) {
    const std::string path = id.toStdString();
    const std::vector<engine::RelatedItem>& items = focusedItems();
    if (std::none_of(items.begin(), items.end(),
                     [&path](const engine::RelatedItem& item) { return item.id() == path; }))
        return;
    revealInFileManager(model_->app(), {path});
}

}  // namespace lumora::app
