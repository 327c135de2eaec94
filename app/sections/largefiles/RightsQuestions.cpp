#include "app/sections/largefiles/RightsQuestions.h"

#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "app/shell/runtime/Dispatcher.h"

namespace lumora::app {

// What the threads share with the owner: they reach the dispatcher only while the owner lives,
// and an answer reaches the owner only while it lives.
struct RightsQuestions::Shared {
    MountOf mountOf;
    std::mutex lock;
    Dispatcher* dispatcher = nullptr;  // under `lock`; none once the owner is gone
    std::set<std::string> out;         // under `lock`: the keys whose question is out
    RightsQuestions* owner = nullptr;  // GUI thread only
};

namespace {

using Folders =
    std::vector<std::pair<std::string, std::shared_ptr<const std::vector<std::string>>>>;

std::vector<RightsQuestions::Judged> judged(const Folders& folders,
                                            const RightsQuestions::Judge& judge) {
    std::vector<RightsQuestions::Judged> out;
    out.reserve(folders.size());
    for (const auto& [folder, ids] : folders) {
        RightsQuestions::Judged one{folder, ids, {}};
        for (const std::string& id : *ids)
            if (judge(id)) one.notDeletable.insert(id);
        out.push_back(std::move(one));
    }
    return out;
}

}  // namespace

RightsQuestions::RightsQuestions(Dispatcher& dispatcher, MountOf mountOf)
    : shared_(std::make_shared<Shared>()) {
    shared_->mountOf = std::move(mountOf);
    shared_->dispatcher = &dispatcher;
    shared_->owner = this;
}

RightsQuestions::~RightsQuestions() {
    shared_->owner = nullptr;
    std::lock_guard guard(shared_->lock);
    shared_->dispatcher = nullptr;
}

void RightsQuestions::ask(const std::string& way,
                          std::shared_ptr<const largefiles::FolderIds> folders, Judge judge,
                          Answer answer) {
    if (!folders || folders->empty()) return;
    shared_->dispatcher->background([shared = shared_, way, folders = std::move(folders),
                                     judge = std::move(judge), answer = std::move(answer)] {
        std::map<std::string, Folders> byMount;
        for (const auto& entry : *folders)
            byMount[shared->mountOf ? shared->mountOf(entry.first) : std::string()].push_back(
                entry);
        for (auto& entry : byMount) {
            std::string key = way + "\n" + entry.first;
            auto question = [shared, key, judge, answer, mounted = std::move(entry.second)] {
                std::vector<Judged> found;
                try {
                    found = judged(mounted, judge);
                } catch (...) {
                    // A question that fails answers nothing; its key is free to be asked again.
                }
                std::lock_guard guard(shared->lock);
                shared->out.erase(key);
                if (!shared->dispatcher || found.empty()) return;
                shared->dispatcher->main([shared, answer, found = std::move(found)] {
                    if (shared->owner) answer(found);
                });
            };
            std::lock_guard guard(shared->lock);
            if (!shared->dispatcher || !shared->out.insert(key).second) continue;
            try {
                shared->dispatcher->detached(std::move(question));
            } catch (const std::system_error&) {
                // No thread to be had: nothing was asked, and the key may be asked again.
                shared->out.erase(key);
            }
        }
    });
}

}  // namespace lumora::app
