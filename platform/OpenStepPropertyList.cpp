/*
 * Turns property-list text into a PropertyList with a loop over four states, so nesting costs no
 * call stack. Parser::run skips white space and comments, lets the current state read its piece of
 * text, and gets from it the next state or an empty optional that ends the parse. The builder
 * keeps the open containers, and its depth and kind decide what may follow a value. The bytes are
 * checked first, then the text is tried as one value; if that fails and its start allows it, a
 * second Parser reads it as pairs without braces.
 */
#include "platform/OpenStepPropertyList.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/PropertyListBuilder.h"
#include "platform/Text.h"

namespace lumora::platform::openStepPropertyList {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Bytes of non-ASCII characters are not bare, so a string holding them must be quoted.
bool isBare(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c == '/' || c == ':' || c == '.' || c == '-';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isHighSurrogate(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isLowSurrogate(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Good for one run: `at_` and the builder are never reset, so a second attempt needs a new Parser.
// The text is only viewed and must outlive it.
class Parser {
  public:
    // `braceless`: the text is a dictionary's pairs without the braces.
    Parser(std::string_view text, bool braceless) : s_(text), braceless_(braceless) {}
    std::optional<PropertyList> run();

  private:
    // What the parser expects next.
    enum class Expect { value, afterValue, keyOrEnd, itemOrEnd };

    bool atEnd() const { return at_ >= s_.size(); }
    // NUL can stand for the end because `parse` refuses text that holds one.
    char peek() const { return atEnd() ? '\0' : s_[at_]; }
    // The braceless dictionary, which only the end of the text closes.
    bool inBracelessTop() const { return braceless_ && builder_.depth() == 1; }

    bool skipSpace();
    std::optional<Expect> value();
    std::optional<Expect> afterValue();
    std::optional<Expect> keyOrEnd();
    std::optional<Expect> itemOrEnd();
    bool string(std::string& out);
    bool quoted(std::string& out);
    bool escape(std::string& out);
    bool unicodeEscape(std::string& out);
    bool data(std::string& out);
    bool close(char bracket);

    std::string_view s_;
    bool braceless_;
    // Never passes the text's size; `skipSpace` relies on it, as substr throws beyond the end.
    std::size_t at_ = 0;
    PropertyListBuilder builder_;
};

// White space and comments; false for a comment that never ends.
bool Parser::skipSpace() {
    for (;;) {
        while (!atEnd() && isSpace(s_[at_])) ++at_;
        if (s_.substr(at_).starts_with("//")) {
            std::size_t end = s_.find('\n', at_);
            at_ = end == std::string_view::npos ? s_.size() : end + 1;
        } else if (s_.substr(at_).starts_with("/*")) {
            std::size_t end = s_.find("*/", at_ + 2);
            if (end == std::string_view::npos) return false;
            at_ = end + 2;
        } else {
            return true;
        }
    }
}

std::optional<Parser::Expect> Parser::value() {
    char c = peek();
    if (c == '{' || c == '(') {
        ++at_;
        bool dictionary = c == '{';
        if (!builder_.open(dictionary ? PropertyList::Type::dictionary : PropertyList::Type::array))
            return std::nullopt;
        // The first thing inside may already be the closing bracket, so both states accept an
        // empty container.
        return dictionary ? Expect::keyOrEnd : Expect::itemOrEnd;
    }
    std::string text;
    if (c == '<') {
        if (!data(text) || !builder_.addData(std::move(text))) return std::nullopt;
    } else if (!string(text) || !builder_.addString(std::move(text))) {
        return std::nullopt;
    }
    return Expect::afterValue;
}

// A dictionary's value ends with ";"; an array's with "," or ")".
std::optional<Parser::Expect> Parser::afterValue() {
    if (builder_.depth() == 0) return std::nullopt;  // the top value is complete
    char c = peek();
    if (builder_.inDictionary()) {
        if (c != ';') return std::nullopt;
        ++at_;
        return Expect::keyOrEnd;
    }
    if (c == ',') {
        ++at_;
        return Expect::itemOrEnd;
    }
    // The closed array is itself a value of the container around it, so the same state comes next:
    // in "((a))" the second ")" is judged here again.
    if (c == ')' && close(')')) return Expect::afterValue;
    return std::nullopt;
}

std::optional<Parser::Expect> Parser::keyOrEnd() {
    // At the braceless top a "}" closes nothing and fails as a key; in a dictionary nested there
    // the depth is 2 and "}" closes as usual.
    if (inBracelessTop() ? atEnd() : peek() == '}') {
        if (!atEnd()) ++at_;
        if (!builder_.close()) return std::nullopt;
        return Expect::afterValue;
    }
    std::string key;
    // White space may stand between the key and its "=", and `run` skips it only between states.
    if (!string(key) || !skipSpace()) return std::nullopt;
    if (peek() == '=') {
        ++at_;
        if (!builder_.addKey(std::move(key))) return std::nullopt;
        return Expect::value;
    }
    if (peek() != ';') return std::nullopt;
    ++at_;  // "key;" is the key with itself as its value
    // Copied before the key is moved into the builder.
    std::string value = key;
    if (!builder_.addKey(std::move(key)) || !builder_.addString(std::move(value)))
        return std::nullopt;
    return Expect::keyOrEnd;
}

std::optional<Parser::Expect> Parser::itemOrEnd() {
    // Reached after "(" and after each ",", which is what lets "(a, )" end; "(,)" fails, since ","
    // starts no value.
    if (peek() == ')') {
        if (!close(')')) return std::nullopt;
        return Expect::afterValue;
    }
    return Expect::value;
}

bool Parser::close(char bracket) {
    if (peek() != bracket) return false;
    ++at_;
    return builder_.close();
}

bool Parser::string(std::string& out) {
    out.clear();
    if (peek() == '"') return quoted(out);
    // Comments are looked for only between tokens, so a//b is one bare string of four characters,
    // while "a //b" is the string a and a comment.
    std::size_t start = at_;
    while (!atEnd() && isBare(s_[at_])) ++at_;
    out.assign(s_.substr(start, at_ - start));
    // Nothing bare here means a syntax error; an empty string has to be written as "".
    return !out.empty();
}

bool Parser::quoted(std::string& out) {
    ++at_;  // the opening quote
    for (;;) {
        // Searching bytes is enough: in UTF-8 no byte of a longer character equals a quote or
        // backslash. An escaped quote is used up by `escape`, so it does not end the string.
        std::size_t end = s_.find_first_of("\"\\", at_);
        if (end == std::string_view::npos) return false;
        out.append(s_.substr(at_, end - at_));
        at_ = end + 1;
        if (s_[end] == '"') return true;
        if (!escape(out)) return false;
    }
}

// The character after a backslash, with `at_` on it.
bool Parser::escape(std::string& out) {
    if (atEnd()) return false;
    char c = s_[at_];
    if (c >= '0' && c <= '7') {
        unsigned code = 0;
        // Stops after three digits: "\1012" gives 1*64 + 0*8 + 1 = 65, an "A", and the 2 stays as
        // text.
        for (int digits = 0; digits < 3 && !atEnd() && s_[at_] >= '0' && s_[at_] <= '7'; ++digits)
            code = code * 8 + static_cast<unsigned>(s_[at_++] - '0');
        if (code > 0x7F) return false;  // beyond ASCII the old escapes meant another encoding
        out += static_cast<char>(code);
        return true;
    }
    if (c == 'U') {
        ++at_;
        return unicodeEscape(out);
    }
    ++at_;
    static constexpr std::pair<char, char> named[] = {
        {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'v', '\v'}};
    for (const auto& [letter, meaning] : named)
        if (c == letter) {
            out += meaning;
            return true;
        }
    out += c;  // any other character stands for itself
    return true;
}

// Up to four hexadecimal digits after "\U", with `at_` after the "U"; a high surrogate must be
// followed at once by the "\U" of its low one.
bool Parser::unicodeEscape(std::string& out) {
    auto unit = [this]() {
        char32_t u = 0;
        // Fewer than four digits are enough: "\U41" followed by a space is 0x41, "A".
        for (int digits = 0; digits < 4 && !atEnd() && hexDigit(s_[at_]) >= 0; ++digits)
            u = u * 16 + static_cast<char32_t>(hexDigit(s_[at_++]));
        return u;
    };
    char32_t u = unit();
    // A low surrogate with no high one before it names no character.
    if (isLowSurrogate(u)) return false;
    if (isHighSurrogate(u)) {
        if (!s_.substr(at_).starts_with("\\U")) return false;
        at_ += 2;
        char32_t low = unit();
        if (!isLowSurrogate(low)) return false;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
    }
    text::appendUTF8(out, u);
    return true;
}

bool Parser::data(std::string& out) {
    ++at_;  // the "<"
    // The first digit of an unfinished pair, or -1 between pairs. White space may split a pair.
    int high = -1;
    for (; !atEnd(); ++at_) {
        char c = s_[at_];
        if (c == '>') {
            ++at_;
            // A digit left without its partner refuses the data: "<0fb>" fails.
            return high < 0;
        }
        if (isSpace(c)) continue;
        int digit = hexDigit(c);
        if (digit < 0) return false;
        if (high < 0) {
            high = digit;
        } else {
            // For "bd" this is 11 << 4 | 13 = 189.
            out += static_cast<char>(high << 4 | digit);
            high = -1;
        }
    }
    return false;
}

std::optional<PropertyList> Parser::run() {
    Expect next = Expect::value;
    if (braceless_) {
        if (!builder_.open(PropertyList::Type::dictionary)) return std::nullopt;
        // The dictionary is already open, so the text starts at a key, or at its end.
        next = Expect::keyOrEnd;
    }
    for (;;) {
        if (!skipSpace()) return std::nullopt;
        // Tested after the skip, so that comments behind the top value are used up before the
        // check for leftover text.
        if (next == Expect::afterValue && builder_.depth() == 0) break;
        std::optional<Expect> following;
        switch (next) {
            case Expect::value:
                following = value();
                break;
            case Expect::afterValue:
                following = afterValue();
                break;
            case Expect::keyOrEnd:
                following = keyOrEnd();
                break;
            case Expect::itemOrEnd:
                following = itemOrEnd();
                break;
        }
        if (!following) return std::nullopt;
        next = *following;
    }
    // "a = b;" ends here on the first attempt: "a" is a complete value, and the rest makes `parse`
    // try the braceless form.
    if (!atEnd()) return std::nullopt;
    return builder_.finish();
}

}  // namespace

std::optional<PropertyList> parse(std::string_view text) {
    if (text.find('\0') != std::string_view::npos || !text::isValidUTF8(text)) return std::nullopt;
    if (std::optional<PropertyList> list = Parser(text, false).run()) return list;
    // A strings file begins with its first key.
    std::size_t start = text.find_first_not_of(" \t\r\n\f\v");
    // A leading comment passes too, since "/" is bare; text starting with a bracket or "<" gets no
    // second attempt.
    if (start == std::string_view::npos || (text[start] != '"' && !isBare(text[start])))
        return std::nullopt;
    return Parser(text, true).run();
}

}  // namespace lumora::platform::openStepPropertyList
