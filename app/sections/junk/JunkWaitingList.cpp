#include "app/sections/junk/JunkWaitingList.h"

#include <algorithm>

#include "platform/LocalizedText.h"

namespace lumora::app {
namespace {

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::int64_t JunkWaitingApp::totalSize() const {
    std::int64_t total = 0;
    for (const engine::CleanTarget& target : targets) total += target.size;
    return total;
}

void JunkWaitingList::add(JunkWaitingApp app) {
    apps_.push_back(std::move(app));
}

void JunkWaitingList::sortLargestFirst() {
    std::stable_sort(apps_.begin(), apps_.end(),
                     [](const JunkWaitingApp& a, const JunkWaitingApp& b) {
                         const std::int64_t sizeA = a.totalSize(), sizeB = b.totalSize();
                         if (sizeA != sizeB) return sizeA > sizeB;
                         return platform::text::standardCompare(a.name, b.name) < 0;
                     });
}

std::vector<JunkWaitingApp> JunkWaitingList::release(const std::vector<std::string>& running) {
    std::vector<JunkWaitingApp> released, staying;
    for (JunkWaitingApp& app : apps_)
        (contains(running, app.id) ? staying : released).push_back(std::move(app));
    apps_ = std::move(staying);
    return released;
}

std::vector<std::string> JunkWaitingList::askToQuit() {
    std::vector<std::string> asked;
    for (JunkWaitingApp& app : apps_) {
        if (app.closing) continue;
        app.closing = true;
        asked.push_back(app.id);
    }
    for (const std::string& id : asked) rememberClosed(id);
    return asked;
}

void JunkWaitingList::markStillOpen() {
    for (JunkWaitingApp& app : apps_)
        if (app.closing) app.stillOpen = true;
}

std::vector<std::string> JunkWaitingList::stillOpen() const {
    std::vector<std::string> ids;
    for (const JunkWaitingApp& app : apps_)
        if (app.stillOpen) ids.push_back(app.id);
    return ids;
}

void JunkWaitingList::rememberClosed(const std::string& id) {
    const bool known = std::any_of(closed_.begin(), closed_.end(),
                                   [&id](const JunkClosedApp& c) { return c.id == id; });
    if (known) return;
    auto app = std::find_if(apps_.begin(), apps_.end(),
                            [&id](const JunkWaitingApp& w) { return w.id == id; });
    if (app != apps_.end()) closed_.push_back({id, app->appURL});
}

std::vector<std::string> JunkWaitingList::skipAll() {
    std::vector<std::string> names;
    for (const JunkWaitingApp& app : apps_) names.push_back(app.name);
    // In the order every list the user reads is in.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return platform::text::standardCompare(a, b) < 0;
    });
    apps_.clear();
    return names;
}

std::vector<JunkClosedApp> JunkWaitingList::takeClosedToReopen(
    const std::vector<std::string>& running) {
    std::vector<JunkClosedApp> reopen;
    for (JunkClosedApp& closed : closed_)
        if (!contains(running, closed.id)) reopen.push_back(std::move(closed));
    closed_.clear();
    return reopen;
}

void JunkWaitingList::clear() {
    apps_.clear();
    closed_.clear();
}

}  // namespace lumora::app
