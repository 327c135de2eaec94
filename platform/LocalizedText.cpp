#include "platform/LocalizedText.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <memory>
#include <string_view>

#include "platform/Text.h"

namespace lumora::platform::text {
namespace {

// The C and POSIX locales become ICU's "en_US_POSIX", whose order puts every capital before
// every small letter; a list shown to the user takes the root order instead.
icu::Locale collationLocale() {
    const icu::Locale& current = icu::Locale::getDefault();
    if (std::string_view(current.getVariant()) == "POSIX") return icu::Locale::getRoot();
    return current;
}

// Made once and never destroyed (a listing left running at exit may still compare); ICU's
// comparison is safe to call from several threads on one collator.
const icu::Collator* finderCollator() {
    static const icu::Collator* const collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(
            icu::Collator::createInstance(collationLocale(), status));
        if (U_FAILURE(status)) return static_cast<icu::Collator*>(nullptr);
        made->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        return made.release();
    }();
    return collator;
}

// The same locale at secondary strength: case differences are tertiary, so they do not count.
const icu::Collator* caseInsensitiveCollator() {
    static const icu::Collator* const collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(
            icu::Collator::createInstance(collationLocale(), status));
        if (U_FAILURE(status)) return static_cast<icu::Collator*>(nullptr);
        made->setStrength(icu::Collator::SECONDARY);
        return made.release();
    }();
    return collator;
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

int caseInsensitiveCompare(std::string_view a, std::string_view b) {
    const icu::Collator* collator = caseInsensitiveCollator();
    if (collator) return compareWith(collator, a, b);
    return compare(folded(a), folded(b));
}

int standardCompare(std::string_view a, std::string_view b) {
    return compareWith(finderCollator(), a, b);
}

std::string standardSortKey(std::string_view text) {
    const icu::Collator* collator = finderCollator();
    // Without a collator the order is the code points', which UTF-8's bytes already have.
    if (!collator) return std::string(text);
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string key(64, '\0');
    for (;;) {
        const int32_t length = collator->getSortKey(unicode, reinterpret_cast<uint8_t*>(key.data()),
                                                    static_cast<int32_t>(key.size()));
        if (length <= static_cast<int32_t>(key.size())) {
            // The key ends with a zero byte, which orders nothing.
            key.resize(length > 0 ? static_cast<std::size_t>(length - 1) : 0);
            return key;
        }
        key.resize(static_cast<std::size_t>(length));
    }
}

bool caseInsensitiveContains(std::string_view text, std::string_view part) {
    return caseFolded(nfc(text)).find(caseFolded(nfc(part))) != std::string::npos;
}

}  // namespace lumora::platform::text
