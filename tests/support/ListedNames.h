// Names a Turkish and a Japanese user give disks and applications, with numbers in ordinary and
// in full-width digits, and the order every list shows them in under each language: numbers by
// value (the two spellings of one number, equal to the collator, by their code points: the
// ordinary digits first, whatever order they were found in), then the language's letters
// (Turkish puts Ç after C and I before İ), kana by their sounds, kanji.
//
// `SortLanguage` puts a language's order in force, as the interface language does, for as long as
// it lives; the process's own locale's afterwards.
#pragma once

#include <unicode/locid.h>

#include <string>
#include <vector>

#include "platform/LocalizedText.h"

namespace lumora::testing {

class SortLanguage {
  public:
    explicit SortLanguage(const char* locale) { platform::text::setSortLanguage(locale); }
    ~SortLanguage() { platform::text::setSortLanguage(icu::Locale::getDefault().getName()); }
    SortLanguage(const SortLanguage&) = delete;
    SortLanguage& operator=(const SortLanguage&) = delete;
};

struct ListedNames {
    const char* locale;
    std::vector<std::string> ordered;
};

// The names in the order a list built without the language's collation showed them.
inline std::vector<std::string> namesAsFound() {
    return {"Dolap", "Işıl", "Zil",    "Çanta",    "İnci",   "あさひ", "カメラ", "写真",
            "１０",  "２",   "Uyg 10", "Uyg １０", "Uyg ２", "Uyg 2",  "10"};
}

inline std::vector<ListedNames> listedNames() {
    return {
        {"tr_TR",
         {"２", "10", "１０", "Çanta", "Dolap", "Işıl", "İnci", "Uyg 2", "Uyg ２", "Uyg 10",
          "Uyg １０", "Zil", "あさひ", "カメラ", "写真"}},
        {"ja_JP",
         {"２", "10", "１０", "Çanta", "Dolap", "İnci", "Işıl", "Uyg 2", "Uyg ２", "Uyg 10",
          "Uyg １０", "Zil", "あさひ", "カメラ", "写真"}},
    };
}

}  // namespace lumora::testing
