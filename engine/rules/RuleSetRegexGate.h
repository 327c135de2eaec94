// What an all-ASCII text must show before a rule's regular expression can match it, read once
// from the pattern: the characters that must begin or end the text when the expression is
// anchored there, and the literal runs every match contains with the characters around them.
//
// A gate only ever rules out texts on which the expression (case-insensitive, no other option)
// cannot match; it says nothing about texts outside ASCII, where case folding can change
// lengths, and lets everything through for patterns with parts it does not model (alternation
// at the top, free spacing or multi-line flags, escapes that take more than one character).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::engine {

class RuleSetRegexGate {
  public:
    // A set of ASCII characters, one bit each.
    using CharSet = std::array<std::uint64_t, 2>;
    // The pairs of adjacent bytes that some lower-cased texts hold between them, 1024 bits chosen
    // by a hash of the pair: made once for all of an item's texts and shown to every gate.
    class Bigrams {
      public:
        void clear() { bits_ = {}; }
        void add(std::string_view lower);
        bool holds(unsigned bit) const { return (bits_[bit >> 6] >> (bit & 63)) & 1; }
        static unsigned bitOf(unsigned char first, unsigned char second) {
            return ((first << 8 | second) * 0x9E3779B1u) >> 22;
        }

      private:
        std::array<std::uint64_t, 16> bits_{};
    };

    // The gate of a pattern; one that lets every text through when the pattern is not modelled.
    static RuleSetRegexGate of(std::string_view pattern);

    // False only when the expression cannot match the text; `lower` is lower-cased ASCII.
    bool mayMatch(std::string_view lower) const;
    bool isOpen() const { return start_.empty() && end_.empty() && runs_.empty(); }
    // False only when a run that every match holds has a pair of bytes that none of the texts
    // behind `all` shows, so that the expression can match none of them.
    bool runsMayOccurIn(const Bigrams& all) const;

  private:
    // A literal run that every match contains, with the sets the characters just before and
    // just after it must belong to (all characters when nothing is known).
    struct Run {
        std::string text;
        CharSet before;
        CharSet after;
        bool hasBefore = false;
        bool hasAfter = false;
    };

    std::vector<CharSet> start_;  // character sets of the text's first characters, in order
    std::vector<CharSet> end_;    // of its last characters, the last first
    std::vector<Run> runs_;       // longest first
    std::vector<std::uint16_t> runBigrams_;  // the bits of every pair of bytes of every run
};

}  // namespace lumora::engine
