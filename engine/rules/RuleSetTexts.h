// The four texts of an item as matching reads them, prepared once per collection and shared by
// every step: each distinct text once, its normalised form (as digests take it), its case folding
// (as case-insensitive expressions compare it), whether it is ASCII, and whether it ends an
// earlier text. The texts of an item below its home folder are
// tails of its full path, apart from the "~": their normalised forms are then views of the full
// path's, not normalised again.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::engine {

class RuleSetTexts {
  public:
    // The slots, in the order fragments and expressions read the texts.
    enum Slot : std::size_t { full = 0, tilde = 1, relative = 2, name = 3 };
    static constexpr std::size_t count = 4;

    struct Text {
        std::string_view raw;
        std::string_view normal;
        bool ascii = false;
        int same = -1;         // an earlier slot holding the same text, if any
        int ends = -1;         // else an earlier distinct slot whose text this one ends,
        std::size_t skip = 0;  // from this text's first byte (0) or its second (1, the "~")
        // Each character case-folded in turn, not normalised: the normal form when ASCII.
        std::string_view folded;
        // Per byte of `folded` and its end, whether a character's folding begins there; none
        // when every byte does (ASCII).
        const std::vector<bool>* starts = nullptr;
    };

    // Prepares the texts; the views stay valid while the strings behind `raw` do and until the
    // next call.
    void prepare(std::string_view fullPath, std::string_view tildePath,
                 std::string_view relativePath, std::string_view name);

    const Text& operator[](std::size_t slot) const { return texts_[slot]; }

    // Whether the text holds a line terminator as regular expressions see one: LF, VT, FF, CR,
    // NEL, U+2028 or U+2029.
    static bool findsLineTerminator(std::string_view text);
    // Where "$" matches last: before a final line terminator (CR LF counting as one), else at
    // the text's end.
    static std::size_t endBeforeTerminator(std::string_view text);

    // The normalised form of bytes [from, to) of a slot's text: a view of the slot's normalised
    // text when the text is ASCII (byte for byte the same then), else normalised on its own.
    std::string_view normalOf(std::size_t slot, std::size_t from, std::size_t to);

  private:
    void relate(std::size_t t);
    void normalise(std::size_t t);
    void fold(std::size_t t);

    std::array<Text, count> texts_;
    std::array<std::string, count> buffers_;
    std::array<std::string, count> foldedBuffers_;
    std::array<std::vector<bool>, count> startBuffers_;
    std::deque<std::string> pieces_;  // normalised parts of texts outside ASCII
};

}  // namespace lumora::engine
