// Text compared and searched the way the user's language expects, for lists shown to the user.
//
// The order is the Finder's: an ICU collator of the interface language (until one is set, the
// process's locale, read on first use; the C locale takes the root order) with numbers compared by
// value, so "App 2" comes before "App 10" and "２" before "１０". Texts the collator finds equal
// ("2" and "２", "10" and "１０") are then ordered by the code points of their NFC forms, so that
// every list puts them alike whatever order it found them in. Only canonically equivalent texts
// compare equal: a strict weak order, fit for sorting.
#pragma once

#include <string>
#include <string_view>

namespace lumora::platform::text {

// The language whose letters the order follows from now on, as an ICU locale name ("tr_TR",
// "ja_JP"). Safe while other threads compare: a collator once made is never let go.
void setSortLanguage(std::string_view locale);

// Negative, zero or positive.
int standardCompare(std::string_view a, std::string_view b);

// A key whose byte order (std::string's <) is standardCompare's order, equal keys for texts
// it finds equal: made once per text, so that sorting many texts compares bytes only, and the
// text's own code points only where the collator's part of two keys is the same.
std::string standardSortKey(std::string_view text);

// The user's language's order with letter case ignored (accents still count) and numbers
// compared digit by digit, as a plain localised case-insensitive comparison does. Texts that
// differ only in case compare equal, so a stable sort keeps their order.
int caseInsensitiveCompare(std::string_view a, std::string_view b);

// Whether `text` contains `part` when letter case is ignored (full case folding of the NFC
// forms). An empty part is contained in every text.
bool caseInsensitiveContains(std::string_view text, std::string_view part);

}  // namespace lumora::platform::text
