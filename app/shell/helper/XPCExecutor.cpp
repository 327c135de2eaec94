#include "app/shell/helper/XPCExecutor.h"

#include <QCoreApplication>

namespace lumora::app {

using xpc::HelperOperation;
using xpc::HelperRequest;

std::string XPCExecutor::fallbackText() {
    return QCoreApplication::translate("XPCExecutor", "Помощник не отвечает").toStdString();
}

XPCExecutor::Failures XPCExecutor::removal(HelperOperation op,
                                           const std::vector<std::string>& paths,
                                           bool toTrash) const {
    if (paths.empty()) return {};
    std::string fallback = fallbackText();
    xpc::RemovalFailures unanswered;
    for (const std::string& p : paths) unanswered.emplace(p, fallback);
    HelperRequest request;
    request.op = op;
    request.paths = paths;
    request.toTrash = toTrash;
    xpc::RemovalFailures answer =
        caller_.call(std::move(unanswered), removalTimeout, std::move(request));
    return Failures(answer.begin(), answer.end());
}

std::optional<std::string> XPCExecutor::single(HelperRequest request) const {
    return caller_.call<xpc::ErrorText>(fallbackText(), operationTimeout, std::move(request));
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
