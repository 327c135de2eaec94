/*
 * Turns XML text into a property list in one forward scan; a step that meets something unexpected
 * returns false or none, and the parse ends without a result. `parse` makes a Parser for a single
 * run: `prolog` passes what precedes the root, then `run` reads tag after tag and hands them to
 * `element`, which opens and closes containers or leaves the rest to `scalar`. The reading methods
 * share the position `at_` and move it past what they accept. Nesting is kept in the builder, so
 * deeply nested containers use no extra call stack here.
 */
#include "platform/XmlPropertyList.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/Base64.h"
#include "platform/PropertyListBuilder.h"
#include "platform/Text.h"

namespace lumora::platform::xmlPropertyList {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == ':' || c == '.' || c == '-';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A character XML allows in a document.
bool isXMLCharacter(std::uint32_t c) {
    // Leaves out the codes below 0x20 except tab, line feed and carriage return, the surrogates
    // 0xD800 to 0xDFFF, and 0xFFFE and 0xFFFF. `reference` applies this to numeric references;
    // text written directly is checked in `content` for NUL and valid UTF-8 instead.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The sign is taken off first and the digits are read as an unsigned magnitude, so "-0x10" gives
// -16. A second sign or a space after the sign gives none.
std::optional<std::int64_t> integerOf(std::string_view s) {
    s = trimmed(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.starts_with("0x") || s.starts_with("0X")) {
        base = 16;
        s.remove_prefix(2);
    }
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    // from_chars stops at the first character it cannot use, so the end must be compared: "12a"
    // leaves "a" and is refused. The empty test covers a bare sign or a bare "0x".
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    constexpr auto limit = static_cast<std::uint64_t>(INT64_MAX);
    // A negative number may reach one further than a positive one: 9223372036854775808 is refused,
    // but with a minus it passes, and the unsigned subtraction below wraps to the bits of
    // INT64_MIN.
    if (magnitude > limit + (negative ? 1 : 0)) return std::nullopt;
    return negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

std::optional<double> realOf(std::string_view s) {
    s = trimmed(s);
    // from_chars takes a leading minus but no plus, so the plus is removed here. Without the inner
    // test, "+-1" would then be read as -1.
    if (s.starts_with('+')) {
        s.remove_prefix(1);
        if (s.starts_with('-')) return std::nullopt;
    }
    double value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysSince1970(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 makes negative years round down:
    // January of year 0 has y = -1, which gives era -1 and yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 counted from 0000-03-01. For that date y is 1969, era
    // 4, yoe 369, doy 306 and doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Seconds since 1970 of "YYYY-MM-DDTHH:MM:SSZ".
std::optional<double> dateOf(std::string_view s) {
    s = trimmed(s);
    constexpr std::string_view shape = "0000-00-00T00:00:00Z";
    if (s.size() != shape.size()) return std::nullopt;
    // A "0" in the shape stands for a digit, other characters for themselves. Once this loop
    // passes, `number` can read fixed positions without checking them.
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool digit = s[i] >= '0' && s[i] <= '9';
        if (shape[i] == '0' ? !digit : s[i] != shape[i]) return std::nullopt;
    }
    auto number = [&](std::size_t at, std::size_t n) {
        unsigned v = 0;
        for (std::size_t i = at; i < at + n; ++i) v = v * 10 + static_cast<unsigned>(s[i] - '0');
        return v;
    };
    const unsigned year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const unsigned hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    static constexpr unsigned monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it serves as an index. The table gives February 29 days, so the
    // leap year test below has to refuse the 29th in other years: 1900 fails, 2000 passes.
    if (month < 1 || month > 12 || day < 1 || day > monthDays[month - 1]) return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return static_cast<double>(daysSince1970(year, month, day) * 86400 + hour * 3600 + minute * 60 +
                               second);
}

std::optional<std::string> dataOf(std::string_view s) {
    std::string compact;
    for (char c : s)
        if (!isSpace(c)) compact += c;
    return base64::decoded(compact);
}

// Good for one run, since `at_` and the builder are not reset. `s_` and the tag names are views
// into the caller's bytes, which must stay in place until `run` returns.
class Parser {
  public:
    Parser(std::string_view bytes, bool fromUTF16) : s_(bytes), fromUTF16_(fromUTF16) {}
    std::optional<PropertyList> run();

  private:
    struct Tag {
        std::string_view name;
        bool closing = false;
        bool empty = false;  // written <name/>
    };

    bool startsWith(std::string_view p) const { return s_.substr(at_).starts_with(p); }
    bool skipPast(std::string_view end);
    void skipSpace();
    bool skipMisc();
    bool prolog();
    bool declaration();
    bool doctype();
    bool name(std::string_view& out);
    bool tag(Tag& out);
    bool attribute();
    bool content(std::string_view element, std::string& out);
    bool reference(std::string& out);
    bool element(const Tag& t);
    bool scalar(const Tag& t);

    std::string_view s_;
    bool fromUTF16_;
    std::size_t at_ = 0;
    PropertyListBuilder builder_;
};

bool Parser::skipPast(std::string_view end) {
    std::size_t found = s_.find(end, at_);
    if (found == std::string_view::npos) return false;
    at_ = found + end.size();
    return true;
}

void Parser::skipSpace() {
    while (at_ < s_.size() && isSpace(s_[at_])) ++at_;
}

// White space and comments.
bool Parser::skipMisc() {
    for (;;) {
        skipSpace();
        if (!startsWith("<!--")) return true;
        // The opener is passed before the search, so that its own dashes cannot count as part of
        // the "-->" that ends the comment.
        at_ += 4;
        if (!skipPast("-->")) return false;
    }
}

bool Parser::declaration() {
    std::size_t end = s_.find("?>", at_);
    if (end == std::string_view::npos) return false;
    std::string_view decl = s_.substr(at_, end - at_);
    at_ = end + 2;
    std::size_t key = decl.find("encoding");
    if (key == std::string_view::npos) return true;
    std::string_view rest = trimmed(decl.substr(key + 8));
    if (!rest.starts_with('=')) return false;
    rest = trimmed(rest.substr(1));
    if (rest.empty() || (rest.front() != '"' && rest.front() != '\'')) return false;
    std::size_t close = rest.find(rest.front(), 1);
    if (close == std::string_view::npos) return false;
    std::string encoding = text::lower(rest.substr(1, close - 1));
    if (!fromUTF16_) return encoding == "utf-8";
    return encoding == "utf-16" || encoding == "utf-16le" || encoding == "utf-16be";
}

// Skipped whole; an internal subset could declare entities, so it refuses the document.
bool Parser::doctype() {
    char quote = 0;
    for (; at_ < s_.size(); ++at_) {
        char c = s_[at_];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            return false;
        } else if (c == '>') {
            ++at_;
            return true;
        }
    }
    return false;
}

bool Parser::prolog() {
    if (startsWith("\xEF\xBB\xBF")) at_ += 3;
    // The white space test keeps "<?xml-stylesheet" out of this branch; the loop below skips it as
    // an ordinary processing instruction.
    if (startsWith("<?xml") && at_ + 5 < s_.size() && isSpace(s_[at_ + 5])) {
        at_ += 5;
        if (!declaration()) return false;
    }
    bool sawDoctype = false;
    for (;;) {
        if (!skipMisc()) return false;
        if (startsWith("<!DOCTYPE")) {
            if (sawDoctype) return false;
            sawDoctype = true;
            at_ += 9;
            if (!doctype()) return false;
        } else if (startsWith("<?")) {
            if (!skipPast("?>")) return false;
        } else {
            return true;
        }
    }
}

bool Parser::name(std::string_view& out) {
    std::size_t start = at_;
    while (at_ < s_.size() && isNameCharacter(s_[at_])) ++at_;
    out = s_.substr(start, at_ - start);
    return !out.empty();
}

// Checks the form of an attribute and discards its value, so the version of a plist has no effect
// on the parse.
bool Parser::attribute() {
    std::string_view ignored;
    if (!name(ignored)) return false;
    skipSpace();
    if (!startsWith("=")) return false;
    ++at_;
    skipSpace();
    if (at_ >= s_.size() || (s_[at_] != '"' && s_[at_] != '\'')) return false;
    std::size_t close = s_.find(s_[at_], at_ + 1);
    if (close == std::string_view::npos) return false;
    if (s_.substr(at_, close - at_).find('<') != std::string_view::npos) return false;
    at_ = close + 1;
    return true;
}

// A start or end tag, with `at_` on its "<".
bool Parser::tag(Tag& out) {
    // `run` reuses one Tag, so the flags of the previous tag must be cleared.
    out = {};
    if (!startsWith("<")) return false;
    ++at_;
    if (startsWith("/")) {
        ++at_;
        out.closing = true;
        if (!name(out.name)) return false;
        skipSpace();
        if (!startsWith(">")) return false;
        ++at_;
        return true;
    }
    if (!name(out.name)) return false;
    for (;;) {
        std::size_t before = at_;
        skipSpace();
        if (startsWith(">")) {
            ++at_;
            return true;
        }
        if (startsWith("/>")) {
            at_ += 2;
            out.empty = true;
            return true;
        }
        // An unmoved `at_` means that no white space came before this text, so b="1"c="2" is
        // refused at the c.
        if (at_ == before || !attribute()) return false;
    }
}

// "&...;" with `at_` on the "&".
bool Parser::reference(std::string& out) {
    std::size_t end = s_.find(';', at_);
    // The longest plain form, "&#x10FFFF;", has its semicolon 9 places on and fits; a stray "&"
    // cannot pair with a distant semicolon.
    if (end == std::string_view::npos || end - at_ > 12) return false;
    std::string_view ref = s_.substr(at_ + 1, end - at_ - 1);
    at_ = end + 1;
    static constexpr std::pair<std::string_view, char> named[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, c] : named)
        if (ref == entity) {
            out += c;
            return true;
        }
    if (!ref.starts_with('#')) return false;
    ref.remove_prefix(1);
    int base = 10;
    if (ref.starts_with('x')) {
        base = 16;
        ref.remove_prefix(1);
    }
    std::uint32_t c = 0;
    auto [stop, error] = std::from_chars(ref.data(), ref.data() + ref.size(), c, base);
    if (ref.empty() || error != std::errc() || stop != ref.data() + ref.size() ||
        !isXMLCharacter(c))
        return false;
    text::appendUTF8(out, c);
    return true;
}

// The text of an element up to its end tag, references replaced.
bool Parser::content(std::string_view element, std::string& out) {
    out.clear();
    while (at_ < s_.size()) {
        // The two longer openers are tested before the plain "<", which would take them for a tag.
        // CDATA is copied unchanged, so "&amp;" stays five characters there, and the pieces around
        // a comment are joined: "a" and "b" give "ab".
        if (startsWith("<![CDATA[")) {
            std::size_t start = at_ + 9, end = s_.find("]]>", start);
            if (end == std::string_view::npos) return false;
            out.append(s_.substr(start, end - start));
            at_ = end + 3;
        } else if (startsWith("<!--")) {
            at_ += 4;
            if (!skipPast("-->")) return false;
        } else if (startsWith("<")) {
            Tag t;
            // The first tag met must be this element's own end tag, so a nested element refuses
            // the document.
            return tag(t) && t.closing && t.name == element &&
                   out.find('\0') == std::string::npos && text::isValidUTF8(out);
        } else if (s_[at_] == '&') {
            if (!reference(out)) return false;
        } else {
            std::size_t end = s_.find_first_of("<&", at_);
            if (end == std::string_view::npos) end = s_.size();
            out.append(s_.substr(at_, end - at_));
            at_ = end;
        }
    }
    return false;
}

bool Parser::scalar(const Tag& t) {
    std::string body;
    // An element written as empty leaves the body empty. That suits string, key, true and false,
    // while integer, real and date find nothing to read and fail.
    if (!t.empty && !content(t.name, body)) return false;
    if (t.name == "string") return builder_.addString(std::move(body));
    if (t.name == "key") return builder_.addKey(std::move(body));
    if (t.name == "true" || t.name == "false")
        return body.empty() && builder_.addBoolean(t.name == "true");
    if (t.name == "data") {
        std::optional<std::string> bytes = dataOf(body);
        return bytes && builder_.addData(std::move(*bytes));
    }
    if (t.name == "integer") {
        std::optional<std::int64_t> v = integerOf(body);
        return v && builder_.addInteger(*v);
    }
    if (t.name == "real") {
        std::optional<double> v = realOf(body);
        return v && builder_.addReal(*v);
    }
    if (t.name == "date") {
        std::optional<double> v = dateOf(body);
        return v && builder_.addDate(*v);
    }
    return false;
}

bool Parser::element(const Tag& t) {
    if (t.closing) {
        // The depth is tested before the builder is asked about its innermost container, whose
        // kind the end tag must then match.
        if (builder_.depth() == 0) return false;
        return t.name == (builder_.inDictionary() ? "dict" : "array") && builder_.close();
    }
    if (t.name == "dict" || t.name == "array") {
        auto type = t.name == "dict" ? PropertyList::Type::dictionary : PropertyList::Type::array;
        // No end tag follows a container written as empty, so it is closed at once.
        return builder_.open(type) && (!t.empty || builder_.close());
    }
    return scalar(t);
}

std::optional<PropertyList> Parser::run() {
    Tag t;
    if (!prolog() || !tag(t) || t.closing || t.empty || t.name != "plist") return std::nullopt;
    for (;;) {
        if (!skipMisc() || !tag(t)) return std::nullopt;
        // Inside an open container an end tag of plist does not leave the loop; `element` refuses
        // it, as it matches neither dict nor array.
        if (t.closing && t.name == "plist" && builder_.depth() == 0) break;
        if (!element(t)) return std::nullopt;
    }
    if (!skipMisc() || at_ != s_.size()) return std::nullopt;
    return builder_.finish();
}

}  // namespace

std::optional<PropertyList> parse(std::string_view bytes, bool fromUTF16) {
    return Parser(bytes, fromUTF16).run();
}

}  // namespace lumora::platform::xmlPropertyList
