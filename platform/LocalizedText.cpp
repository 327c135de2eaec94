#include "platform/LocalizedText.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace lumora::platform::text {
namespace {

// The C and POSIX locales become ICU's "en_US_POSIX", whose order puts every capital before
// every small letter; a list shown to the user takes the root order instead.
icu::Locale collationLocale(const icu::Locale& wanted) {
    if (std::string_view(wanted.getVariant()) == "POSIX") return icu::Locale::getRoot();
    return wanted;
}

// The Finder's order (numbers by value) or the case-insensitive one (secondary strength: case
// differences are tertiary, so they do not count); none when ICU has no collator to give.
const icu::Collator* collatorFor(const icu::Locale& locale, bool ignoringCase) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(collationLocale(locale), status));
    if (U_FAILURE(status)) return nullptr;
    if (ignoringCase)
        collator->setStrength(icu::Collator::SECONDARY);
    else
        collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    // Kept for the life of the process, reachable: a thread may still compare with a collator
    // after another language was set, or while the program exits.
    static std::mutex lock;
    static auto* kept = new std::vector<std::unique_ptr<icu::Collator>>();
    std::lock_guard guard(lock);
    kept->push_back(std::move(collator));
    return kept->back().get();
}

struct Collators {
    std::atomic<const icu::Collator*> finder;
    std::atomic<const icu::Collator*> caseInsensitive;
};

// Made on first use from the process's locale; replaced whole by setSortLanguage. ICU's
// comparison is safe to call from several threads on one collator.
Collators& collators() {
    static auto* current = [] {
        const icu::Locale& locale = icu::Locale::getDefault();
        auto* fresh = new Collators();
        fresh->finder = collatorFor(locale, false);
        fresh->caseInsensitive = collatorFor(locale, true);
        return fresh;
    }();
    return *current;
}

const icu::Collator* finderCollator() {
    return collators().finder.load(std::memory_order_acquire);
}

const icu::Collator* caseInsensitiveCollator() {
    return collators().caseInsensitive.load(std::memory_order_acquire);
}

int compareWith(const icu::Collator* collator, std::string_view a, std::string_view b) {
    if (collator) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult result = collator->compareUTF8(
            icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        if (U_SUCCESS(status)) return static_cast<int>(result);
    }
    return compare(a, b);
}

}  // namespace

void setSortLanguage(std::string_view locale) {
    const icu::Locale wanted(std::string(locale).c_str());
    Collators& current = collators();
    current.finder.store(collatorFor(wanted, false), std::memory_order_release);
    current.caseInsensitive.store(collatorFor(wanted, true), std::memory_order_release);
}

int caseInsensitiveCompare(std::string_view a, std::string_view b) {
    const icu::Collator* collator = caseInsensitiveCollator();
    if (collator) return compareWith(collator, a, b);
    return compare(folded(a), folded(b));
}

int standardCompare(std::string_view a, std::string_view b) {
    if (int order = compareWith(finderCollator(), a, b); order != 0) return order;
    // Code points are compared only where the collator found the two equal.
    return compare(a, b);
}

std::string standardSortKey(std::string_view text) {
    const icu::Collator* collator = finderCollator();
    // Without a collator the order is the code points', which UTF-8's bytes already have.
    if (!collator) return nfc(text);
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string key(64, '\0');
    for (;;) {
        const int32_t length = collator->getSortKey(unicode, reinterpret_cast<uint8_t*>(key.data()),
                                                    static_cast<int32_t>(key.size()));
        if (length <= static_cast<int32_t>(key.size())) {
            // The collator's key holds no zero byte but the one it ends with, which is kept: a
            // shorter key then still comes first, and texts with one key go by their code points.
            key.resize(static_cast<std::size_t>(std::max(length, 1)));
            key.back() = '\0';
            key += nfc(text);
            return key;
        }
        key.resize(static_cast<std::size_t>(length));
    }
}

bool caseInsensitiveContains(std::string_view text, std::string_view part) {
    return caseFolded(nfc(text)).find(caseFolded(nfc(part))) != std::string::npos;
}

}  // namespace lumora::platform::text
