/*
 * Wraps ICU regular expressions behind UTF-8 strings. A pattern is compiled once in the
 * constructor, and matching calls then convert their text to UTF-16, run a fresh matcher on it and
 * convert any resulting text back. ICU reports errors through a status code, which construction
 * turns into an exception and matching turns into a plain fallback result.
 */
#include "platform/TextPattern.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace lumora::platform {
namespace {

icu::UnicodeString utf16(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace

struct TextPattern::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

TextPattern::TextPattern(std::string_view pattern, Case letterCase) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where;
    uint32_t flags = letterCase == Case::insensitive ? UREGEX_CASE_INSENSITIVE : 0;
    compiled_ = std::make_unique<Compiled>();
    compiled_->pattern.reset(icu::RegexPattern::compile(utf16(pattern), flags, where, status));
    if (U_FAILURE(status) || !compiled_->pattern)
        throw std::invalid_argument("regular expression refused: " + std::string(pattern));
}

// Defaulted here, where Compiled is a complete type, as unique_ptr needs to delete it.
TextPattern::~TextPattern() = default;

std::unique_ptr<TextPattern> TextPattern::compiled(std::string_view pattern, Case letterCase) {
    try {
        return std::make_unique<TextPattern>(pattern, letterCase);
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

std::string TextPattern::replacingAll(std::string_view text, std::string_view replacement) const {
    // The matcher refers to this string without copying it, so it must be declared first and
    // outlive the matcher.
    icu::UnicodeString input = utf16(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    // On failure the caller gets its own bytes back unchanged.
    if (U_FAILURE(status)) return std::string(text);
    icu::UnicodeString result = matcher->replaceAll(utf16(replacement), status);
    if (U_FAILURE(status)) return std::string(text);
    return utf8(result);
}

std::optional<std::string> TextPattern::beforeFirstMatch(std::string_view text) const {
    icu::UnicodeString input = utf16(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    if (U_FAILURE(status) || !matcher->find()) return std::nullopt;
    int32_t start = matcher->start(status);
    if (U_FAILURE(status)) return std::nullopt;
    // The match start counts UTF-16 units, so the cut is made in the converted text: for "é=1" and
    // the pattern "=", it is 1, though "=" is byte 2 of the UTF-8.
    return utf8(input.tempSubString(0, start));
}

bool TextPattern::matchesAtStart(std::string_view text, std::int32_t timeLimit) const {
    icu::UnicodeString input = utf16(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    if (U_FAILURE(status)) return false;
    if (timeLimit > 0) matcher->setTimeLimit(timeLimit, status);
    bool found = matcher->lookingAt(status);
    // Running out of time sets a failing status, which makes the answer false.
    return U_SUCCESS(status) && found;
}

}  // namespace lumora::platform
