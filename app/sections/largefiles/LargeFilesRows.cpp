#include "app/sections/largefiles/LargeFilesRows.h"

#include "app/kit/text/LastOpened.h"
#include "app/kit/theme/FileIcon.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/ShellClock.h"
#include "platform/PathRules.h"

namespace lumora::app {

void LargeFilesRows::setModel(LargeFilesModel* model) {
    model_ = model;
    filesChanged();
}

int LargeFilesRows::count() const {
    if (!taking_.empty()) return static_cast<int>(taking_.size());
    return list_ ? static_cast<int>(list_->size()) : 0;
}

void LargeFilesRows::filesChanged() {
    largefiles::FileList list = model_ ? model_->shownList() : largefiles::FileList();
    if (list == list_) {
        // The same list: its values may read otherwise (the moment it is read at).
        if (count() > 0) emit dataChanged(index(0), index(count() - 1));
        return;
    }
    const LargeFilesFilter filter = model_ ? model_->filter() : LargeFilesFilter();
    if (filter == filter_ && list && list_ && removeOnly(list)) {
        // The rows kept may hold new values too: a file found changed is listed as it is now.
        if (count() > 0) emit dataChanged(index(0), index(count() - 1));
        return;
    }
    const int before = count();
    beginResetModel();
    list_ = std::move(list);
    filter_ = filter;
    endResetModel();
    if (before != count()) emit countChanged();
}

// Takes out the rows of files no longer listed when the others keep their order: the two lists
// are walked side by side, by path.
bool LargeFilesRows::removeOnly(const largefiles::FileList& list) {
    const std::vector<engine::LargeFile>& now = *list;
    const std::vector<engine::LargeFile>& was = *list_;
    if (now.size() >= was.size() || now.empty()) return false;
    std::vector<bool> kept(was.size(), false);
    std::size_t next = 0;
    for (std::size_t i = 0; i < was.size() && next < now.size(); ++i)
        if (was[i].url == now[next].url) kept[i] = true, ++next;
    if (next != now.size()) return false;
    // Runs of dropped rows, last first, so that earlier rows keep their numbers. Meanwhile the
    // rows read the old list through `taking_`; many scattered runs are shown as a new list.
    int runs = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) runs += !kept[i] && (i == 0 || kept[i - 1]);
    if (runs > maxRemovedRuns) return false;
    taking_.resize(was.size());
    for (std::size_t i = 0; i < was.size(); ++i) taking_[i] = i;
    for (int last = count() - 1; last >= 0;) {
        if (kept[static_cast<std::size_t>(last)]) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !kept[static_cast<std::size_t>(first - 1)]) --first;
        beginRemoveRows({}, first, last);
        taking_.erase(taking_.begin() + first, taking_.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }
    taking_.clear();
    list_ = list;
    emit countChanged();
    return true;
}

void LargeFilesRows::ticksChanged() {
    if (count() > 0) emit dataChanged(index(0), index(count() - 1), {checked});
}

int LargeFilesRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant LargeFilesRows::data(const QModelIndex& at, int role) const {
    if (!model_ || !at.isValid() || at.row() >= count()) return {};
    const std::size_t row = static_cast<std::size_t>(at.row());
    const engine::LargeFile& file = (*list_)[taking_.empty() ? row : taking_[row]];
    switch (role) {
        case key:
        case path:
            return QString::fromStdString(file.id());
        case icon: {
            // By the listing alone: the file, maybe on a mount that stopped answering, is not
            // looked at.
            const QString fileName = QString::fromStdString(file.name());
            return fileIconSource(file.isPackage ? containerIconName(fileName)
                                                 : documentIconName(fileName));
        }
        case objectId:
            return QStringLiteral("largeFiles.file.") + QString::fromStdString(file.name());
        case name:
            return QString::fromStdString(file.name());
        case folder:
            return QString::fromStdString(model_->homeRelative(platform::path::parent(file.id())));
        case lastOpened: {
            if (!file.lastOpened) return QString();
            const auto ms = [](double seconds) { return static_cast<qint64>(seconds * 1000); };
            return lastOpenedTextMasculine(
                QDateTime::fromMSecsSinceEpoch(ms(*file.lastOpened)),
                QDateTime::fromMSecsSinceEpoch(ms(model_->app().environment().clock.now())));
        }
        case size:
            return largefiles::sizeText(file.size);
        case checked:
            return largefiles::ticked(file, model_->checked());
        case delay:
            return largefiles::rowDelay(at.row());
        default:
            return {};
    }
}

QHash<int, QByteArray> LargeFilesRows::roleNames() const {
    return {{key, "key"},
            {objectId, "objectId"},
            {name, "name"},
            {folder, "folder"},
            {path, "path"},
            {icon, "icon"},
            {lastOpened, "lastOpened"},
            {size, "size"},
            {checked, "checked"},
            {delay, "appearDelay"}};
}

LargeFileRow LargeFilesRows::row(int at) const {
    const QModelIndex i = index(at);
    return {.key = data(i, key).toString(),
            .objectId = data(i, objectId).toString(),
            .name = data(i, name).toString(),
            .folder = data(i, folder).toString(),
            .path = data(i, path).toString(),
            .icon = data(i, icon).toString(),
            .lastOpened = data(i, lastOpened).toString(),
            .size = data(i, size).toString(),
            .checked = data(i, checked).toBool(),
            .appearDelay = data(i, delay).toDouble()};
}

}  // namespace lumora::app
