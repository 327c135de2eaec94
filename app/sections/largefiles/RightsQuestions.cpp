#include "app/sections/largefiles/RightsQuestions.h"

#include <atomic>
#include <cstdint>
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
    // Asks are numbered as they are made, so that whether a key's question was out when an ask
    // was made is told by the numbers, however late the background thread sorts that ask.
    std::atomic<std::uint64_t> asks{0};
    std::map<std::string, std::uint64_t> out;  // under `lock`: key -> the last ask before it went
    // Under `lock`: for each key, the asks its last answered question was out over, (from, to].
    std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> answeredOver;
    RightsQuestions* owner = nullptr;  // GUI thread only

    // Under `lock`: whether the ask numbered `ask` finds the key's question out, or found it out
    // then and has its answer on the way or given.
    bool covered(const std::string& key, std::uint64_t ask) const {
        if (out.count(key)) return true;
        auto over = answeredOver.find(key);
        return over != answeredOver.end() && over->second.first < ask && ask <= over->second.second;
    }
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
    const std::uint64_t number = ++shared_->asks;
    shared_->dispatcher->background([shared = shared_, number, way, folders = std::move(folders),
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
                const auto since = shared->out.find(key);
                if (!found.empty() && since != shared->out.end())
                    shared->answeredOver[key] = {since->second, shared->asks.load()};
                if (since != shared->out.end()) shared->out.erase(since);
                if (!shared->dispatcher || found.empty()) return;
                shared->dispatcher->main([shared, answer, found = std::move(found)] {
                    if (shared->owner) answer(found);
                });
            };
            std::lock_guard guard(shared->lock);
            if (!shared->dispatcher || shared->covered(key, number)) continue;
            shared->out.emplace(key, shared->asks.load());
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
