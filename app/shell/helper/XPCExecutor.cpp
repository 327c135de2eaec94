#include "app/shell/helper/XPCExecutor.h"

#include <sys/stat.h>

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <deque>
#include <set>

#include "app/kit/text/Lumora.h"
#include "app/shell/model/RemovalFailureText.h"
#include "helper-protocol/HelperFrame.h"
#include "helper-protocol/RemovalBatch.h"
#include "platform/ItemIdentity.h"
#include "platform/PathRules.h"

namespace lumora::app {

using helper_protocol::HelperOperation;
using helper_protocol::HelperRequest;

std::string XPCExecutor::fallbackText() {
    return Lumora::tr("Помощник не отвечает").toStdString();
}

namespace {

using engine::FailureKind;

// Whether something is at `path` itself, a symbolic link not followed.
bool isThere(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

XPCExecutor::Failure goneAlready() {
    return XPCExecutor::Failure(Lumora::tr("Уже удалено").toStdString(), FailureKind::gone);
}

// A run that went out and got no answer, judged by what is on disk now against what was there
// before it was sent: gone since counts as removed; gone before was not removed by anyone here.
XPCExecutor::Failures unansweredRun(const std::vector<std::string>& run,
                                    const std::vector<bool>& wasThere) {
    const XPCExecutor::Failure alreadyGone = goneAlready();
    const XPCExecutor::Failure maybeGoingOn(
        Lumora::tr("Помощник не ответил вовремя; удаление, возможно, ещё идёт").toStdString(),
        FailureKind::unanswered);
    XPCExecutor::Failures failures;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (!wasThere[i])
            failures.insert_or_assign(run[i], alreadyGone);
        else if (isThere(run[i]))
            failures.insert_or_assign(run[i], maybeGoingOn);
    }
    return failures;
}

// What stands at `path` itself, a link not followed, or why nothing can be examined there.
struct Examined {
    std::optional<platform::ItemIdentity> identity;
    int error = 0;
};

Examined examined(const std::string& path) {
    Examined out{platform::ItemIdentity::at(path)};
    if (!out.identity) out.error = errno;
    return out;
}

XPCExecutor::Failure tooLong() {
    return XPCExecutor::Failure(std::strerror(ENAMETOOLONG), engine::failureKindOf(ENAMETOOLONG));
}

}  // namespace

XPCExecutor::Failures XPCExecutor::removal(HelperOperation op,
                                           const std::vector<std::string>& paths,
                                           const Listed& listed, bool toTrash) const {
    const std::string fallback = fallbackText();
    Failures failures;
    // A path no system call could take is refused by the helper with its whole request: it
    // fails here, as it would anywhere, and the rest go. Every item goes with what was listed
    // at it; one listed with nothing goes as it is seen now, and one that cannot be seen fails
    // here as its examination did: the helper takes nothing that is not described to it.
    std::vector<std::string> taken;
    Listed takenListed;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string& p = paths[i];
        if (!platform::path::kernelTakes(p)) {
            failures.insert_or_assign(p, tooLong());
            continue;
        }
        std::optional<platform::ItemIdentity> item = i < listed.size() ? listed[i] : std::nullopt;
        if (!item) {
            Examined now = examined(p);
            if (!now.identity) {
                failures.insert_or_assign(
                    p, now.error == ENOENT || now.error == ENOTDIR
                           ? goneAlready()
                           : Failure(std::strerror(now.error), engine::failureKindOf(now.error)));
                continue;
            }
            item = now.identity;
        }
        taken.push_back(p);
        takenListed.push_back(item);
    }
    // Runs whose requests and answers fit in one frame each, one request apiece. Once the
    // helper has not answered one, the rest are not sent: they would only wait for the same
    // silence.
    std::deque<helper_protocol::RemovalBatch::Run> runs;
    for (helper_protocol::RemovalBatch::Run& run :
         helper_protocol::RemovalBatch::split(taken, takenListed))
        runs.push_back(std::move(run));
    bool answering = true;
    while (!runs.empty()) {
        helper_protocol::RemovalBatch::Run run = std::move(runs.front());
        runs.pop_front();
        if (!answering || helper_protocol::RemovalBatch::largestMessage(run) >
                              helper_protocol::HelperFrame::maximumSize) {
            for (const std::string& p : run.paths) failures.insert_or_assign(p, Failure(fallback));
            continue;
        }
        // Noted before sending, so that what goes after can be told from what went before.
        std::vector<bool> wasThere;
        for (const std::string& p : run.paths) wasThere.push_back(isThere(p));
        HelperRequest request;
        request.op = op;
        request.paths = run.paths;
        request.listed = run.listed;
        request.toTrash = toTrash;
        bool sent = false;
        std::optional<helper_protocol::HelperReplyValue> reply =
            caller_.exchange(std::move(request), removalTimeout, &sent, lateAnswerGrace);
        answering = reply.has_value();
        auto* answer = reply ? std::get_if<helper_protocol::RemovalFailures>(&*reply) : nullptr;
        if (answer) {
            // Where more of the run's items need naming than one question shows, the helper
            // asked no one: they go again, in parts of what a question names, before the rest.
            std::set<std::string> again;
            for (auto& [p, failure] : *answer) {
                if (failure.kind == helper_protocol::RemovalFailureKind::tooManyToName &&
                    run.paths.size() > helper_protocol::RemovalBatch::namedPaths)
                    again.insert(p);
                else
                    failures.insert_or_assign(
                        p, Failure(std::move(failure.text), engine::failureKindOf(failure.kind)));
            }
            helper_protocol::RemovalBatch::Run unasked;
            for (std::size_t i = 0; i < run.paths.size(); ++i) {
                if (again.erase(run.paths[i]) == 0) continue;
                unasked.paths.push_back(run.paths[i]);
                unasked.listed.push_back(run.listed[i]);
            }
            std::vector<helper_protocol::RemovalBatch::Run> parts =
                helper_protocol::RemovalBatch::inQuestionParts(unasked);
            runs.insert(runs.begin(), std::make_move_iterator(parts.begin()),
                        std::make_move_iterator(parts.end()));
        } else if (!reply && sent) {
            // The helper may have gone on after the time-out (a password typed late).
            for (auto& [p, failure] : unansweredRun(run.paths, wasThere))
                failures.insert_or_assign(p, std::move(failure));
        } else {
            for (const std::string& p : run.paths) failures.insert_or_assign(p, Failure(fallback));
        }
    }
    return failures;
}

std::optional<std::string> XPCExecutor::single(HelperRequest request) const {
    if (!platform::path::kernelTakes(request.plistPath))
        return removalFailureText({request.plistPath, tooLong().reason, tooLong().kind})
            .toStdString();
    return caller_.call<helper_protocol::ErrorText>(fallbackText(), operationTimeout,
                                                    std::move(request));
}

XPCExecutor::Failures XPCExecutor::removeItems(const std::vector<std::string>& paths,
                                               const Listed& listed, bool toTrash) {
    return removal(HelperOperation::removeItems, paths, listed, toTrash);
}

XPCExecutor::Failures XPCExecutor::removeChosen(const std::vector<std::string>& paths,
                                                const Listed& listed, bool toTrash) {
    return removal(HelperOperation::removeChosenItems, paths, listed, toTrash);
}

std::optional<std::string> XPCExecutor::unloadLaunchDaemon(
    const std::string& label, const std::string& plistPath,
    const std::optional<platform::ItemIdentity>& listed, bool toTrash) {
    HelperRequest request;
    request.op = HelperOperation::unloadLaunchDaemon;
    request.label = label;
    request.plistPath = plistPath;
    // The property list goes with what was listed, or else as it is seen now.
    Examined now = listed ? Examined{listed} : examined(plistPath);
    if (!now.identity && platform::path::kernelTakes(plistPath))
        return removalFailureText(
                   {plistPath, std::strerror(now.error), engine::failureKindOf(now.error)})
            .toStdString();
    request.listed = {now.identity};
    request.toTrash = toTrash;
    return single(std::move(request));
}

std::optional<std::string> XPCExecutor::setLaunchJob(const std::string& label,
                                                     const std::string& plistPath, bool enabled) {
    HelperRequest request;
    request.op = HelperOperation::setLaunchJob;
    request.label = label;
    request.plistPath = plistPath;
    request.enabled = enabled;
    return single(std::move(request));
}

std::optional<std::string> XPCExecutor::resetPrivacyPermission(const std::string& service,
                                                               const std::string& bundleID) {
    HelperRequest request;
    request.op = HelperOperation::resetPrivacyPermission;
    request.service = service;
    request.bundleID = bundleID;
    return single(std::move(request));
}

}  // namespace lumora::app
