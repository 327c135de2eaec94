/*
 * Chooses the matcher for a source rule and the key text that goes with it. The order of the tests
 * in `compile` decides: the regex flag first, then a leading "/" or "~", then a "/" anywhere, and
 * a bare name last. So "~/Logs/" becomes a full path, "Logs/old" a path tail and "old.log" a name,
 * each digested under a purpose of its own.
 */
#include "engine/rules/CompiledPattern.h"

namespace lumora::engine {
namespace {

bool beginsAsPath(std::string_view pattern) {
    return !pattern.empty() && (pattern.front() == '/' || pattern.front() == '~');
}

RuleKey lookupKey(std::string_view text, RuleKey::Purpose purpose) {
    return RuleKey(RuleKey::digest(text, purpose, false));
}

// Folders whose rule decides about the folder itself, not about what lies below it.
bool decidesOnlyItself(RuleAction action) {
    return action == RuleAction::system || action == RuleAction::contents ||
           action == RuleAction::expand;
}

CompiledPattern fullPath(const RulesSource::Rule& rule) {
    std::string path = rule.pattern;
    if (!path.empty() && path.back() == '/') path.pop_back();
    // Looked at after the slash is gone: "/" has become empty and "~/" has become "~", and neither
    // may match by prefix, or one rule would take in the whole disk or home.
    bool prefixAllowed = !decidesOnlyItself(rule.action) && path != "~" && !path.empty();
    // The digest and the key text come from the same shortened path, so "/a/b/" and "/a/b" give
    // the same rule.
    Matcher matcher(Matcher::FullPath{lookupKey(path, RuleKey::Purpose::fullPath), prefixAllowed});
    return {std::move(matcher), std::move(path)};
}

std::optional<CompiledPattern> expression(const RulesSource::Rule& rule) {
    auto regex = RuleSetRegex::compile(rule.pattern);
    // Compiled even when a fragment will replace it, so a broken expression yields none before its
    // literal is looked for.
    if (!regex) return std::nullopt;
    if (auto placed = RuleSetRegex::fragment(rule.pattern)) {
        // Whether the fragment counts as a path is judged by the whole pattern's first character,
        // not by the literal's.
        auto fragment =
            Matcher::Fragment::of(placed->literal, placed->place, beginsAsPath(rule.pattern));
        return CompiledPattern{Matcher(fragment), std::move(placed->literal)};
    }
    return CompiledPattern{Matcher(std::move(*regex)), rule.pattern};
}

}  // namespace

std::optional<CompiledPattern> CompiledPattern::compile(const RulesSource::Rule& rule) {
    if (rule.isRegex) return expression(rule);
    if (beginsAsPath(rule.pattern)) return fullPath(rule);
    if (rule.pattern.find('/') != std::string::npos)
        return CompiledPattern{
            Matcher(Matcher::PathTail{lookupKey(rule.pattern, RuleKey::Purpose::pathTail)}),
            rule.pattern};
    return CompiledPattern{Matcher(Matcher::Name{lookupKey(rule.pattern, RuleKey::Purpose::name)}),
                           rule.pattern};
}

}  // namespace lumora::engine
