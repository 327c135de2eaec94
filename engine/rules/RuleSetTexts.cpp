/*
 * Keeps four texts in raw, normalised and case-folded form, and lets a text that equals an earlier
 * one, or ends the same way, reuse its results. Each slot is finished before the next begins,
 * because later slots read the forms of earlier ones. Those forms live in buffers that the next
 * prepare() overwrites, so views taken from here must not be kept across it.
 */
#include "engine/rules/RuleSetTexts.h"

#include "engine/rules/RuleKey.h"
#include "platform/Text.h"

namespace lumora::engine {

void RuleSetTexts::prepare(std::string_view fullPath, std::string_view tildePath,
                           std::string_view relativePath, std::string_view name) {
    pieces_.clear();
    const std::array<std::string_view, count> raw{fullPath, tildePath, relativePath, name};
    for (std::size_t t = 0; t < count; ++t) {
        texts_[t] = Text{};
        texts_[t].raw = raw[t];
        relate(t);
        normalise(t);
        fold(t);
    }
}

void RuleSetTexts::relate(std::size_t t) {
    Text& text = texts_[t];
    for (std::size_t u = 0; u < t; ++u) {
        const Text& earlier = texts_[u];
        // A duplicate was itself compared with its original, so links lead straight to a slot that
        // did its own work.
        if (earlier.same >= 0) continue;
        if (earlier.raw == text.raw) {
            text.same = static_cast<int>(u);
            text.ascii = earlier.ascii;
            return;
        }
        // The first shared end is kept, but the loop goes on, since a later slot may still be
        // equal and equality saves more.
        if (text.ends >= 0) continue;
        // Skipping one byte lets "~/Library/a" share the last 10 bytes of "/Users/x/Library/a".
        for (std::size_t skip = 0; skip < 2 && skip < text.raw.size(); ++skip) {
            // The shared part must begin a character: one cut from inside a character reads
            // differently on its own.
            bool continuation = (static_cast<unsigned char>(text.raw[skip]) & 0xC0) == 0x80;
            if (!continuation && earlier.raw.size() > text.raw.size() - skip &&
                earlier.raw.ends_with(text.raw.substr(skip))) {
                text.ends = static_cast<int>(u);
                text.skip = skip;
                break;
            }
        }
    }
    // The end of an ASCII text is ASCII.
    if (text.ends >= 0 && texts_[static_cast<std::size_t>(text.ends)].ascii)
        text.ascii = text.skip == 0 || static_cast<unsigned char>(text.raw[0]) < 0x80;
    else
        text.ascii = platform::text::isASCII(text.raw);
}

void RuleSetTexts::normalise(std::size_t t) {
    Text& text = texts_[t];
    if (text.same >= 0) {
        text.normal = texts_[static_cast<std::size_t>(text.same)].normal;
        return;
    }
    // Outside ASCII, normalising can change lengths, so an offset counted in raw bytes would not
    // fit the earlier normalised text.
    if (text.ends < 0 || !text.ascii) {
        text.normal = RuleKey::normalized(text.raw, buffers_[t]);
        return;
    }
    // ASCII normalises byte by byte, so the shared end is the earlier text's normalised end.
    std::string_view earlier = texts_[static_cast<std::size_t>(text.ends)].normal;
    // With the 18-byte path and skip 1, the shared part begins at 18 - (11 - 1) = 8, giving
    // "/library/a"; the skipped "~" is put back in front below.
    std::string_view shared = earlier.substr(earlier.size() - (text.raw.size() - text.skip));
    if (text.skip == 0) {
        text.normal = shared;
        return;
    }
    std::string& buffer = buffers_[t];
    char first = text.raw[0];
    buffer.assign(1, first >= 'A' && first <= 'Z' ? static_cast<char>(first - 'A' + 'a') : first);
    buffer.append(shared);
    text.normal = buffer;
}

void RuleSetTexts::fold(std::size_t t) {
    Text& text = texts_[t];
    if (text.same >= 0) {
        const Text& same = texts_[static_cast<std::size_t>(text.same)];
        text.folded = same.folded;
        text.starts = same.starts;
    } else if (text.ascii) {
        text.folded = text.normal;  // ASCII folds to its lower case, byte by byte
    } else {
        foldedBuffers_[t] = platform::text::caseFolded(text.raw, startBuffers_[t]);
        text.folded = foldedBuffers_[t];
        text.starts = &startBuffers_[t];
    }
}

// The range counts raw bytes, with from <= to and from within the text. A piece normalised here
// stays in pieces_ until the next prepare().
std::string_view RuleSetTexts::normalOf(std::size_t slot, std::size_t from, std::size_t to) {
    const Text& text = texts_[slot];
    if (text.ascii) return text.normal.substr(from, to - from);
    return pieces_.emplace_back(RuleKey::normalized(text.raw.substr(from, to - from)));
}

bool RuleSetTexts::findsLineTerminator(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x0A && byte <= 0x0D) return true;
        // substr stops at the end of the text, so a sequence cut short compares unequal.
        if (byte == 0xC2 && text.substr(i, 2) == "\u0085") return true;
        if (byte == 0xE2 && (text.substr(i, 3) == "\u2028" || text.substr(i, 3) == "\u2029"))
            return true;
    }
    return false;
}

// Drops at most one terminator: "abc\r\n" gives 3, because the pair counts as one, while "abc\n\n"
// gives 4.
std::size_t RuleSetTexts::endBeforeTerminator(std::string_view text) {
    const std::size_t size = text.size();
    if (size == 0) return 0;
    auto last = static_cast<unsigned char>(text.back());
    if (last == 0x0A) return size >= 2 && text[size - 2] == '\r' ? size - 2 : size - 1;
    if (last >= 0x0B && last <= 0x0D) return size - 1;
    if (last < 0x80) return size;
    if (text.ends_with("\u0085")) return size - 2;
    if (text.ends_with("\u2028") || text.ends_with("\u2029")) return size - 3;
    return size;
}

}  // namespace lumora::engine
