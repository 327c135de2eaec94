#include "app/shell/helper/XPCExecutor.h"

#include <sys/stat.h>

#include <QCoreApplication>

#include <cerrno>

#include "app/kit/text/Lumora.h"
#include "helper-protocol/HelperFrame.h"
#include "helper-protocol/RemovalBatch.h"

namespace lumora::app {

using helper_protocol::HelperOperation;
using helper_protocol::HelperRequest;

std::string XPCExecutor::fallbackText() {
    return Lumora::tr("Помощник не отвечает").toStdString();
}

namespace {

// Whether something is still at `path` itself, a symbolic link not followed.
bool stillThere(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

}  // namespace

XPCExecutor::Failures XPCExecutor::removal(HelperOperation op,
                                           const std::vector<std::string>& paths,
                                           bool toTrash) const {
    std::string fallback = fallbackText();
    Failures failures;
    // Runs whose answers fit in one frame each, one request apiece. Once the helper has not
    // answered one, the rest are not sent: they would only wait for the same silence.
    bool answering = true;
    for (std::vector<std::string>& run : helper_protocol::RemovalBatch::split(paths)) {
        std::optional<helper_protocol::RemovalFailures> answer;
        if (answering && helper_protocol::RemovalBatch::largestAnswer(run) <=
                             helper_protocol::HelperFrame::maximumSize) {
            HelperRequest request;
            request.op = op;
            request.paths = run;
            request.toTrash = toTrash;
            bool sent = false;
            std::optional<helper_protocol::HelperReplyValue> reply =
                caller_.exchange(std::move(request), removalTimeout, &sent);
            if (reply)
                if (auto* f = std::get_if<helper_protocol::RemovalFailures>(&*reply))
                    answer = std::move(*f);
            // Sent and not answered: the helper may have removed some of it all the same.
            if (!reply && sent)
                std::erase_if(run, [](const std::string& p) { return !stillThere(p); });
            answering = reply.has_value();
        }
        if (!answer) {
            for (const std::string& p : run) failures[p] = fallback;
            continue;
        }
        for (auto& [p, text] : *answer) failures[p] = std::move(text);
    }
    return failures;
}

std::optional<std::string> XPCExecutor::single(HelperRequest request) const {
    return caller_.call<helper_protocol::ErrorText>(fallbackText(), operationTimeout,
                                                    std::move(request));
}

XPCExecutor::Failures XPCExecutor::removeItems(const std::vector<std::string>& paths,
                                               bool toTrash) {
    return removal(HelperOperation::removeItems, paths, toTrash);
}

XPCExecutor::Failures XPCExecutor::removeChosen(const std::vector<std::string>& paths,
                                                bool toTrash) {
    return removal(HelperOperation::removeChosenItems, paths, toTrash);
}

std::optional<std::string> XPCExecutor::unloadLaunchDaemon(const std::string& label,
                                                           const std::string& plistPath,
                                                           bool toTrash) {
    HelperRequest request;
    request.op = HelperOperation::unloadLaunchDaemon;
    request.label = label;
    request.plistPath = plistPath;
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
