#include "helper-protocol/HelperMessage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <set>
#include <stdexcept>

#include "helper-protocol/ItemIdentityWire.h"
#include "helper-protocol/RemovalBatch.h"
#include "platform/PathRules.h"

namespace lumora::helper_protocol {
namespace {

using nlohmann::json;

// A reply nests no deeper than a removal's answer holding its texts; a request, than the members
// of an identity in a removal's "listed".
constexpr int replyDepth = 3;
constexpr int requestDepth = 4;

struct Refused : std::runtime_error {
    Refused() : std::runtime_error("refused") {}
};

bool holdsNul(std::string_view s) {
    return s.find('\0') != std::string_view::npos;
}

// An object or array being read: its elements or members so far, and an object's keys.
struct Open {
    std::size_t elements = 0;
    std::set<std::string> keys;
};

// What the largest legal message holds: every value (arrays and objects included) and every
// member's key counts one. A removal request holds a dozen besides its paths, and per path the
// path and what was listed there (null, or an identity with its members and their keys); a
// removal's answer, a key and a text per path.
constexpr std::size_t envelopeItems = 16;
std::size_t requestBudget() {
    return RemovalBatch::maximumPaths() * (2 + 2 * ItemIdentityWire::mostMembers) + envelopeItems;
}
std::size_t replyBudget() {
    return 2 * RemovalBatch::maximumPaths() + envelopeItems;
}

// The longest token a request holds as written: a path the kernel takes, every byte of it
// written as a six-byte escape.
constexpr std::size_t longestRequestToken = 6 * PATH_MAX;

bool separates(char c) {
    switch (c) {
        case '{':
        case '}':
        case '[':
        case ']':
        case ':':
        case ',':
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            return true;
        default:
            return false;
    }
}

// Whether no token of `text` (a string or a key with its quotes and escapes, a number, a
// literal) is longer than `longest` bytes. Read before parsing, which would otherwise gather a
// token of a whole frame and copy it several times over before any check could see it.
bool tokensWithin(std::string_view text, std::size_t longest) {
    std::size_t run = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            run = 0;
        } else if (separates(c)) {
            run = 0;
            continue;
        }
        if (++run > longest) return false;
    }
    return true;
}

// Strict parsing: ill-formed UTF-8 is refused by the parser itself; depth, repeated keys, NULs,
// arrays or objects longer than a removal's answer could carry, and more items in the whole
// message than `budget`, here while parsing, so that a frame of tiny elements, members or nested
// empty arrays never grows to many times its size in memory.
std::optional<json> parse(std::string_view text, std::size_t budget, int maximumDepth) {
    // The parser would skip a byte-order mark: a frame holds JSON text and nothing before it.
    if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
    std::vector<Open> open;
    std::size_t items = 0;
    const std::size_t longest = RemovalBatch::maximumPaths();
    auto counted = [&items, budget] {
        if (++items > budget) throw Refused();
    };
    // Every element of an array and every member of an object ends in one of these events.
    auto element = [&open, &counted, longest] {
        counted();
        if (!open.empty() && ++open.back().elements > longest) throw Refused();
    };
    auto check = [&open, &element, &counted, maximumDepth](int depth, json::parse_event_t event,
                                                           json& parsed) {
        if (depth > maximumDepth) throw Refused();
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                element();
                open.push_back({});
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                open.pop_back();
                break;
            case json::parse_event_t::key:
                counted();
                if (holdsNul(parsed.get_ref<const std::string&>()) ||
                    !open.back().keys.insert(parsed.get<std::string>()).second)
                    throw Refused();
                break;
            case json::parse_event_t::value:
                element();
                if (parsed.is_string() && holdsNul(parsed.get_ref<const std::string&>()))
                    throw Refused();
                break;
        }
        return true;
    };
    try {
        json value = json::parse(text.begin(), text.end(), check, true, false);
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> dump(const json& value) {
    try {
        return value.dump(-1, ' ', false, json::error_handler_t::strict);
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

bool isRemoval(HelperOperation op) {
    return op == HelperOperation::removeItems || op == HelperOperation::removeChosenItems;
}

bool anyNul(const HelperRequest& r) {
    for (const std::string& p : r.paths)
        if (holdsNul(p)) return true;
    return holdsNul(r.label) || holdsNul(r.plistPath) || holdsNul(r.service) ||
           holdsNul(r.bundleID);
}

// A path no system call could take names nothing the helper could act on.
bool pathsTaken(const HelperRequest& r) {
    for (const std::string& p : r.paths)
        if (!platform::path::kernelTakes(p)) return false;
    return platform::path::kernelTakes(r.plistPath);
}

// What was listed matches what the request names: an identity for each path of a removal, one
// for an unload's property list, nothing for the other operations.
bool listedMatches(const HelperRequest& r) {
    const bool allKnown = std::all_of(r.listed.begin(), r.listed.end(),
                                      [](const auto& item) { return item.has_value(); });
    if (isRemoval(r.op)) return r.listed.size() == r.paths.size() && allKnown;
    if (r.op == HelperOperation::unloadLaunchDaemon) return r.listed.size() == 1 && allKnown;
    return r.listed.empty();
}

json listedOf(const ListedItems& listed) {
    json items = json::array();
    for (const std::optional<platform::ItemIdentity>& item : listed)
        items.push_back(ItemIdentityWire::encode(*item));
    return items;
}

json argumentsOf(const HelperRequest& r) {
    switch (r.op) {
        case HelperOperation::removeItems:
        case HelperOperation::removeChosenItems: {
            return {{"paths", r.paths}, {"toTrash", r.toTrash}, {"listed", listedOf(r.listed)}};
        }
        case HelperOperation::unloadLaunchDaemon: {
            return {{"label", r.label},
                    {"plistPath", r.plistPath},
                    {"toTrash", r.toTrash},
                    {"listed", ItemIdentityWire::encode(*r.listed.front())}};
        }
        case HelperOperation::version:
            return json::object();
        case HelperOperation::setMotionSensor:
            return {{"enabled", r.enabled}};
        case HelperOperation::resetPrivacyPermission:
            return {{"service", r.service}, {"bundleID", r.bundleID}};
        case HelperOperation::setLaunchJob:
            return {{"label", r.label}, {"plistPath", r.plistPath}, {"enabled", r.enabled}};
    }
    return json::object();
}

// The argument names each operation takes, in the protocol's order.
std::vector<std::string_view> argumentNames(HelperOperation op) {
    switch (op) {
        case HelperOperation::removeItems:
        case HelperOperation::removeChosenItems:
            return {"paths", "toTrash", "listed"};
        case HelperOperation::unloadLaunchDaemon:
            return {"label", "plistPath", "toTrash", "listed"};
        case HelperOperation::version:
            return {};
        case HelperOperation::setMotionSensor:
            return {"enabled"};
        case HelperOperation::resetPrivacyPermission:
            return {"service", "bundleID"};
        case HelperOperation::setLaunchJob:
            return {"label", "plistPath", "enabled"};
    }
    return {};
}

bool hasExactly(const json& object, const std::vector<std::string_view>& names) {
    if (!object.is_object() || object.size() != names.size()) return false;
    for (std::string_view name : names)
        if (!object.contains(name)) return false;
    return true;
}

std::optional<platform::ItemIdentity> identityField(const json& value) {
    std::optional<platform::ItemIdentity> identity = ItemIdentityWire::decode(value);
    if (!identity) throw Refused();
    return identity;
}

// A removal's: an identity per path, never null. An unload's: one identity.
ListedItems readListed(const json& value, const HelperRequest& r) {
    if (!isRemoval(r.op)) return {identityField(value)};
    if (!value.is_array() || value.size() != r.paths.size()) throw Refused();
    ListedItems listed;
    for (const json& item : value) listed.push_back(identityField(item));
    return listed;
}

std::string stringField(const json& object, std::string_view name) {
    const json& v = object.at(name);
    if (!v.is_string()) throw Refused();
    return v.get<std::string>();
}

bool boolField(const json& object, std::string_view name) {
    const json& v = object.at(name);
    if (!v.is_boolean()) throw Refused();
    return v.get<bool>();
}

void readArguments(const json& args, HelperRequest& r) {
    for (std::string_view name : argumentNames(r.op)) {
        if (name == "paths") {
            const json& paths = args.at("paths");
            if (!paths.is_array()) throw Refused();
            for (const json& p : paths) {
                if (!p.is_string()) throw Refused();
                r.paths.push_back(p.get<std::string>());
            }
        } else if (name == "toTrash") {
            r.toTrash = boolField(args, name);
        } else if (name == "enabled") {
            r.enabled = boolField(args, name);
        } else if (name == "label") {
            r.label = stringField(args, name);
        } else if (name == "plistPath") {
            r.plistPath = stringField(args, name);
        } else if (name == "service") {
            r.service = stringField(args, name);
        } else if (name == "bundleID") {
            r.bundleID = stringField(args, name);
        } else if (name == "listed") {
            r.listed = readListed(args.at(name), r);
        }
    }
    if (!listedMatches(r)) throw Refused();
}

json valueOf(const HelperReplyValue& value) {
    struct {
        json operator()(const RemovalFailures& f) const {
            json texts = json::object();
            for (const auto& [path, failure] : f) texts[path] = failure.text;
            return texts;
        }
        json operator()(const ErrorText& e) const { return e ? json(*e) : json(nullptr); }
        json operator()(const std::string& s) const { return json(s); }
        json operator()(bool b) const { return json(b); }
    } visitor;
    return std::visit(visitor, value);
}

bool anyNul(const HelperReplyValue& value) {
    if (auto* f = std::get_if<RemovalFailures>(&value)) {
        for (const auto& [path, failure] : *f)
            if (holdsNul(path) || holdsNul(failure.text)) return true;
    } else if (auto* e = std::get_if<ErrorText>(&value)) {
        return *e && holdsNul(**e);
    } else if (auto* s = std::get_if<std::string>(&value)) {
        return holdsNul(*s);
    }
    return false;
}

// The kinds of a removal's failures, one letter each in the byte order of their paths (the
// order of `RemovalFailures`), so they cost a byte apiece and no value of their own.
std::string kindsOf(const RemovalFailures& failures) {
    std::string letters;
    for (const auto& [path, failure] : failures) letters.push_back(letterOf(failure.kind));
    return letters;
}

// A removal's answer: its texts, with their kinds when the helper sent them (an older helper
// does not: its failures are of no known kind).
RemovalFailures readFailures(const json& v, const json* kinds) {
    if (!v.is_object()) throw Refused();
    if (kinds && (!kinds->is_string() || kinds->get_ref<const std::string&>().size() != v.size()))
        throw Refused();
    RemovalFailures failures;
    for (const auto& [path, text] : v.items()) {
        if (!text.is_string()) throw Refused();
        failures[path] = text.get<std::string>();
    }
    if (kinds) {
        auto letter = kinds->get_ref<const std::string&>().begin();
        for (auto& [path, failure] : failures) failure.kind = kindOfLetter(*letter++);
    }
    return failures;
}

HelperReplyValue readValue(const json& v, HelperOperation op) {
    switch (op) {
        case HelperOperation::removeItems:
        case HelperOperation::removeChosenItems:
            return readFailures(v, nullptr);
        case HelperOperation::unloadLaunchDaemon:
        case HelperOperation::resetPrivacyPermission:
        case HelperOperation::setLaunchJob:
            if (v.is_null()) return ErrorText{};
            if (!v.is_string()) throw Refused();
            return ErrorText{v.get<std::string>()};
        case HelperOperation::version:
            if (!v.is_string()) throw Refused();
            return v.get<std::string>();
        case HelperOperation::setMotionSensor:
            if (!v.is_boolean()) throw Refused();
            return v.get<bool>();
    }
    throw Refused();
}

}  // namespace

std::optional<std::string> encodeRequest(const HelperRequest& request) {
    if (anyNul(request) || !pathsTaken(request) || !listedMatches(request)) return std::nullopt;
    return dump({{"id", request.id},
                 {"op", std::string(selector(request.op))},
                 {"args", argumentsOf(request)}});
}

std::optional<HelperRequest> decodeRequest(std::string_view text) {
    if (!tokensWithin(text, longestRequestToken)) return std::nullopt;
    std::optional<json> message = parse(text, requestBudget(), requestDepth);
    if (!message || !hasExactly(*message, {"id", "op", "args"})) return std::nullopt;
    const json& id = message->at("id");
    const json& op = message->at("op");
    if (!id.is_number_unsigned() || !op.is_string()) return std::nullopt;
    std::optional<HelperOperation> operation = operationForSelector(op.get<std::string>());
    if (!operation) return std::nullopt;
    HelperRequest request;
    request.id = id.get<std::uint64_t>();
    request.op = *operation;
    const json& args = message->at("args");
    if (!hasExactly(args, argumentNames(*operation))) return std::nullopt;
    try {
        readArguments(args, request);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!pathsTaken(request)) return std::nullopt;
    return request;
}

std::optional<std::string> encodeReply(const HelperReply& reply) {
    if (anyNul(reply.value)) return std::nullopt;
    json message = {{"id", reply.id}, {"reply", valueOf(reply.value)}};
    if (auto* f = std::get_if<RemovalFailures>(&reply.value); f && !f->empty())
        message["kinds"] = kindsOf(*f);
    return dump(message);
}

std::optional<HelperReply> decodeReply(std::string_view text, HelperOperation op) {
    std::optional<json> message = parse(text, replyBudget(), replyDepth);
    if (!message) return std::nullopt;
    const bool withKinds = isRemoval(op) && message->contains("kinds");
    if (!hasExactly(*message, withKinds ? std::vector<std::string_view>{"id", "reply", "kinds"}
                                        : std::vector<std::string_view>{"id", "reply"}))
        return std::nullopt;
    const json& id = message->at("id");
    if (!id.is_number_unsigned()) return std::nullopt;
    try {
        const json& value = message->at("reply");
        return HelperReply{id.get<std::uint64_t>(),
                           withKinds ? HelperReplyValue(readFailures(value, &message->at("kinds")))
                                     : readValue(value, op)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace lumora::helper_protocol
