#include "app/sections/largefiles/LargeFilesRows.h"

#include <unordered_set>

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

std::vector<std::string> LargeFilesRows::currentIds() const {
    std::vector<std::string> ids;
    if (!model_) return ids;
    ids.reserve(model_->shown().size());
    for (const engine::LargeFile& file : model_->shown()) ids.push_back(file.id());
    return ids;
}

void LargeFilesRows::filesChanged() {
    std::vector<std::string> ids = currentIds();
    if (ids == ids_) {
        // Same files in the same order: their values may differ.
        if (!ids_.empty()) emit dataChanged(index(0), index(count() - 1));
        return;
    }
    const LargeFilesFilter filter = model_ ? model_->filter() : LargeFilesFilter();
    if (filter == filter_ && removeOnly(ids)) {
        // The rows kept may hold new values too: a file found changed is listed as it is now.
        if (!ids_.empty()) emit dataChanged(index(0), index(count() - 1));
        return;
    }
    const int before = count();
    beginResetModel();
    ids_ = std::move(ids);
    filter_ = filter;
    endResetModel();
    if (before != count()) emit countChanged();
}

// Takes out the rows of files no longer listed when the others keep their order.
bool LargeFilesRows::removeOnly(const std::vector<std::string>& ids) {
    if (ids.size() >= ids_.size() || ids.empty()) return false;
    std::size_t next = 0;
    for (const std::string& id : ids_) {
        if (next < ids.size() && ids[next] == id) ++next;
    }
    if (next != ids.size()) return false;
    std::unordered_set<std::string> kept(ids.begin(), ids.end());
    // Runs of dropped rows, last first, so that earlier rows keep their numbers.
    for (int last = count() - 1; last >= 0;) {
        if (kept.contains(ids_[static_cast<std::size_t>(last)])) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !kept.contains(ids_[static_cast<std::size_t>(first - 1)])) --first;
        beginRemoveRows({}, first, last);
        ids_.erase(ids_.begin() + first, ids_.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }
    emit countChanged();
    return true;
}

void LargeFilesRows::ticksChanged() {
    if (!ids_.empty()) emit dataChanged(index(0), index(count() - 1), {checked});
}

int LargeFilesRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant LargeFilesRows::data(const QModelIndex& at, int role) const {
    if (!model_ || !at.isValid() || at.row() >= count()) return {};
    const std::size_t row = static_cast<std::size_t>(at.row());
    if (row >= model_->shown().size()) return {};
    const engine::LargeFile& file = model_->shown()[row];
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
            return model_->checked().contains(file.id());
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
