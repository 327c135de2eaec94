// The JSON of the helper's frames: a request {"id", "op", "args"} and its reply {"id", "reply"}.
//
// "op" is the operation's selector; "args" holds exactly the operation's arguments under their
// names ("paths", "toTrash", "listed", "label", "plistPath", "enabled", "service", "bundleID"),
// nothing more: "listed" is a removal's array of one item identity per path (ItemIdentityWire),
// or an unload's one identity of its property list, and a request without it, or with null in
// its place, is refused; "id" is an unsigned integer the reply repeats, so replies may come in
// any order. The reply's value has the operation's type: an object of path -> text, a text or null,
// a text, a Boolean. A removal's reply with failures also holds "kinds": a text of one letter per
// failure, in the byte order of their paths (RemovalFailureKind); a reply without it, as an
// older helper sends, has failures of no known kind. Decoding is strict: a missing, extra or
// mistyped field, nesting deeper than a message has, a byte-order mark before it, or a string
// holding a NUL or ill-formed UTF-8 refuses the whole message. So does, in a request, a path no
// system call could take (PATH_MAX, a name longer than any file system holds:
// platform::path::kernelTakes), and any token longer as written than such a path escaped byte
// by byte, before it is parsed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "helper-protocol/LumoraHelperProtocol.h"

namespace lumora::helper_protocol {

struct HelperRequest {
    std::uint64_t id = 0;
    HelperOperation op = HelperOperation::version;
    // The arguments; those the operation does not take stay empty.
    std::vector<std::string> paths;
    // A removal's: what was listed at each path. An unload's: the one identity of its property
    // list. None for the other operations.
    ListedItems listed;
    bool toTrash = false;
    std::string label;
    std::string plistPath;
    bool enabled = false;
    std::string service;
    std::string bundleID;

    bool operator==(const HelperRequest&) const = default;
};

// RemovalFailures for the two removals, ErrorText for unload, reset and switch, std::string
// for the version, bool for the motion sensor.
using HelperReplyValue = std::variant<RemovalFailures, ErrorText, std::string, bool>;

struct HelperReply {
    std::uint64_t id = 0;
    HelperReplyValue value;

    bool operator==(const HelperReply&) const = default;
};

// None when a string is not well-formed UTF-8 or holds a NUL, a path is one the kernel would
// not take (the helper would refuse the request), or `listed` does not hold an identity for each
// path or the property list.
std::optional<std::string> encodeRequest(const HelperRequest& request);
std::optional<HelperRequest> decodeRequest(std::string_view json);

std::optional<std::string> encodeReply(const HelperReply& reply);
// `op` is the operation the reply answers; it fixes the value's type.
std::optional<HelperReply> decodeReply(std::string_view json, HelperOperation op);

}  // namespace lumora::helper_protocol
