// The keyed digests use OpenSSL's SHA-256 block function, deprecated in favour of EVP but
// without EVP's per-call fetch and dispatch, which cost more than hashing a short text.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "engine/rules/RuleKey.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/sha.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/rules/RuleKeyMaterial.h"
#include "platform/CryptoLibrary.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

// Before any other use of OpenSSL: see platform/CryptoLibrary.h.
[[maybe_unused]] const bool cryptoLibraryReady = platform::setUpCryptoLibrary();

namespace material = keymaterial;

std::uint64_t littleEndian64(const std::uint8_t* bytes) {
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, bytes, 8);
    } else {
        for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
    }
    return value;
}

void putLittleEndian64(std::uint64_t value, std::uint8_t* out) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

const EVP_MD* sha256() {
    // Fetched once: an implicit fetch on every digest costs more than the digest itself.
    static EVP_MD* md = [] {
        EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
        if (!fetched) throw std::runtime_error("SHA-256 unavailable");
        return fetched;
    }();
    return md;
}

// One digest context per thread, reused for every digest of that thread.
EVP_MD_CTX& digestContext() {
    thread_local std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                                 &EVP_MD_CTX_free);
    if (!context) throw std::runtime_error("SHA-256 context unavailable");
    return *context;
}

void sha256Parts(std::initializer_list<std::span<const std::uint8_t>> parts, std::uint8_t* out) {
    EVP_MD_CTX& context = digestContext();
    bool ok = EVP_DigestInit_ex2(&context, sha256(), nullptr) == 1;
    for (auto part : parts) ok = ok && EVP_DigestUpdate(&context, part.data(), part.size()) == 1;
    unsigned int length = 0;
    ok = ok && EVP_DigestFinal_ex(&context, out, &length) == 1;
    if (!ok) throw std::runtime_error("SHA-256 failed");
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The 36 bytes every digest of a purpose and kind begins with: the domain prefix and the pepper.
constexpr std::size_t domainLength = 4 + 32;

const std::array<std::uint8_t, domainLength>& domainBytes(RuleKey::Purpose purpose, bool sealing) {
    static const std::array<std::array<std::uint8_t, domainLength>, 12> all = [] {
        std::array<std::array<std::uint8_t, domainLength>, 12> bytes{};
        const RuleKey::Secret& pepper = RuleKey::pepper();
        for (std::size_t purpose = 0; purpose < 6; ++purpose) {
            for (std::size_t kind = 0; kind < 2; ++kind) {
                auto& out = bytes[purpose * 2 + kind];
                out[0] = material::domain[0];
                out[1] = material::domain[1];
                out[2] = kind ? material::domainSealing : material::domainLookup;
                out[3] = static_cast<std::uint8_t>(purpose + 1);
                std::copy(pepper.begin(), pepper.end(), out.begin() + 4);
            }
        }
        return bytes;
    }();
    return all[static_cast<std::size_t>(purpose) * 2 + (sealing ? 1 : 0)];
}

// SHA-256 by whole blocks on OpenSSL's block function: a digest of a short text is one or two
// blocks, and the bookkeeping of the streaming interface costs about as much as a block. Only
// the chaining value of the state is used.
using Chaining = std::array<std::uint32_t, 8>;

const Chaining& initialChaining() {
    static const Chaining value = [] {
        SHA256_CTX context;
        SHA256_Init(&context);
        Chaining out{};
        std::copy(std::begin(context.h), std::end(context.h), out.begin());
        return out;
    }();
    return value;
}

template <class Word>
void putBigEndian(Word value, std::uint8_t* out) {
    if constexpr (std::endian::native == std::endian::little) {
        if constexpr (sizeof(Word) == 8)
            value = __builtin_bswap64(value);
        else
            value = __builtin_bswap32(value);
    }
    std::memcpy(out, &value, sizeof value);
}

// The blocks of a message: `buffer` (128 bytes, zero after them) holds the `pending` bytes not
// yet hashed (fewer than 64); it is padded in place for a message `total` bytes long and
// hashed, and the digest written to `out`.
void finishMessage(SHA256_CTX& context, std::uint8_t* buffer, std::size_t pending,
                   std::uint64_t total, RuleKey::Digest& out) {
    const std::size_t end = pending + 9 > 64 ? 128 : 64;
    buffer[pending] = 0x80;
    putBigEndian(std::uint64_t{total * 8}, buffer + end - 8);
    SHA256_Transform(&context, buffer);
    if (end == 128) SHA256_Transform(&context, buffer + 64);
    for (std::size_t i = 0; i < 8; ++i)
        putBigEndian(std::uint32_t{context.h[i]}, out.data() + 4 * i);
}

constexpr std::uint64_t lowBits = 0x0101010101010101ULL;
constexpr std::uint64_t highBits = 0x8080808080808080ULL;

// Up to eight bytes, in memory order, the rest zero.
std::uint64_t loadWord(const char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    return word;
}

// 0x20 in every byte of an ASCII word that is A to Z, else 0: adding 0x3F sets a byte's top bit
// from 'A' up, adding 0x25 from '[' up, and no sum carries into the next byte.
std::uint64_t capitalBits(std::uint64_t ascii) {
    std::uint64_t fromA = ascii + lowBits * (0x80 - 'A');
    std::uint64_t pastZ = ascii + lowBits * (0x80 - 'Z' - 1);
    return (fromA & ~pastZ & highBits) >> 2;
}

std::uint8_t rotateLeft(std::uint8_t value, unsigned amount) {
    amount &= 7;
    if (amount == 0) return value;
    return static_cast<std::uint8_t>((value << amount) | (value >> (8 - amount)));
}

}  // namespace

RuleKey::RuleKey(const Digest& digest)
    : high(littleEndian64(digest.data())), low(littleEndian64(digest.data() + 8)) {}

std::optional<RuleKey> RuleKey::fromData(std::span<const std::uint8_t> data) {
    if (data.size() != 16) return std::nullopt;
    return RuleKey(littleEndian64(data.data()), littleEndian64(data.data() + 8));
}

RuleKey::Data RuleKey::data() const {
    Data out{};
    putLittleEndian64(high, out.data());
    putLittleEndian64(low, out.data() + 8);
    return out;
}

std::string_view RuleKey::normalized(std::string_view text, std::string& scratch) {
    // Eight bytes at a time: any byte of 0x80 or above sends the text to the Unicode path;
    // otherwise only A to Z change, by their 0x20 bit.
    std::uint64_t high = 0;
    std::uint64_t capitals = 0;
    const std::size_t size = text.size();
    const std::size_t whole = size & ~std::size_t{7};
    for (std::size_t i = 0; i < whole; i += 8) {
        std::uint64_t word = loadWord(text.data() + i, 8);
        high |= word;
        capitals |= capitalBits(word & ~highBits);
    }
    if (whole < size) {
        std::uint64_t word = loadWord(text.data() + whole, size - whole);
        high |= word;
        capitals |= capitalBits(word & ~highBits);
    }
    if (high & highBits) {
        scratch = platform::text::lower(platform::text::nfc(text));
        return scratch;
    }
    if (capitals == 0) return text;
    scratch.resize(size);
    for (std::size_t i = 0; i < whole; i += 8) {
        std::uint64_t word = loadWord(text.data() + i, 8);
        word |= capitalBits(word);
        std::memcpy(scratch.data() + i, &word, 8);
    }
    for (std::size_t i = whole; i < size; ++i) {
        char c = text[i];
        scratch[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    }
    return scratch;
}

std::string RuleKey::normalized(std::string_view text) {
    std::string scratch;
    return std::string(normalized(text, scratch));
}

RuleKey::Digest RuleKey::digest(std::string_view text, Purpose purpose, bool sealing) {
    std::string scratch;
    return digestOfNormalized(normalized(text, scratch), purpose, sealing);
}

namespace {

// The chaining value after the first block of lookup digests, kept per thread for the texts
// that began with the same bytes: the texts of one scan share long beginnings (folder paths),
// and the first block, domain prefix and pepper and the text's first bytes, is then hashed once.
constexpr std::size_t headLength = 64 - domainLength;

struct Head {
    std::array<char, headLength> bytes{};
    RuleKey::Purpose purpose = RuleKey::Purpose::name;
    bool used = false;
    Chaining chaining{};
};

std::uint64_t headSlot(const char* bytes, RuleKey::Purpose purpose) {
    std::uint64_t h = static_cast<std::uint64_t>(purpose) * 0x9E3779B97F4A7C15ULL;
    for (std::size_t i = 0; i + 8 <= headLength; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 29;
    }
    std::uint32_t rest;
    std::memcpy(&rest, bytes + headLength - 4, 4);
    h = (h ^ rest) * 0xC4CEB9FE1A85EC53ULL;
    return h ^ (h >> 32);
}

// The state after the first block: domain, pepper and the text's first bytes.
void hashHead(SHA256_CTX& context, std::string_view normal, RuleKey::Purpose purpose,
              bool sealing) {
    std::array<std::uint8_t, 64> first;
    const auto& domain = domainBytes(purpose, sealing);
    std::copy(domain.begin(), domain.end(), first.begin());
    std::memcpy(first.data() + domainLength, normal.data(), headLength);
    const Chaining& initial = initialChaining();
    std::copy(initial.begin(), initial.end(), std::begin(context.h));
    SHA256_Transform(&context, first.data());
    if (sealing) OPENSSL_cleanse(first.data(), first.size());
}

void restoreHead(SHA256_CTX& context, std::string_view normal, RuleKey::Purpose purpose) {
    constexpr std::size_t slots = 512;
    thread_local std::vector<Head> heads(slots);
    Head& head = heads[headSlot(normal.data(), purpose) & (slots - 1)];
    if (!head.used || head.purpose != purpose ||
        std::memcmp(head.bytes.data(), normal.data(), headLength) != 0) {
        hashHead(context, normal, purpose, false);
        std::copy(std::begin(context.h), std::end(context.h), head.chaining.begin());
        std::memcpy(head.bytes.data(), normal.data(), headLength);
        head.purpose = purpose;
        head.used = true;
        return;
    }
    std::copy(head.chaining.begin(), head.chaining.end(), std::begin(context.h));
}

}  // namespace

RuleKey::Digest RuleKey::digestOfNormalized(std::string_view normal, Purpose purpose,
                                            bool sealing) {
    Digest out{};
    const std::uint64_t total = domainLength + normal.size();
    SHA256_CTX context;
    std::array<std::uint8_t, 128> buffer{};
    if (normal.size() < headLength) {
        // Domain, pepper and text fit in one block before padding.
        const auto& domain = domainBytes(purpose, sealing);
        std::copy(domain.begin(), domain.end(), buffer.begin());
        std::memcpy(buffer.data() + domainLength, normal.data(), normal.size());
        const Chaining& initial = initialChaining();
        std::copy(initial.begin(), initial.end(), std::begin(context.h));
        finishMessage(context, buffer.data(), domainLength + normal.size(), total, out);
    } else {
        // Sealing digests are keys, and rare: their first blocks are not remembered.
        if (sealing)
            hashHead(context, normal, purpose, true);
        else
            restoreHead(context, normal, purpose);
        const auto* text = reinterpret_cast<const std::uint8_t*>(normal.data());
        std::size_t at = headLength;
        for (; normal.size() - at >= 64; at += 64) SHA256_Transform(&context, text + at);
        std::memcpy(buffer.data(), text + at, normal.size() - at);
        finishMessage(context, buffer.data(), normal.size() - at, total, out);
    }
    if (sealing) {
        OPENSSL_cleanse(buffer.data(), buffer.size());
        OPENSSL_cleanse(&context, sizeof context);
    }
    return out;
}

void RuleKey::inputKeyMaterial(std::span<std::uint8_t, 32> out) {
    std::array<std::uint8_t, 32> first{};
    std::array<std::uint8_t, 32> second{};
    sha256Parts({material::partA}, first.data());
    sha256Parts({material::partB}, second.data());
    for (std::size_t i = 0; i < 32; ++i) {
        auto difference = static_cast<std::uint8_t>(material::table[i] - second[i]);
        out[i] = rotateLeft(difference, material::rotations[i]) ^ first[i];
    }
    OPENSSL_cleanse(first.data(), first.size());
    OPENSSL_cleanse(second.data(), second.size());
}

RuleKey::Secret RuleKey::derive(std::span<const std::uint8_t> salt, std::string_view label,
                                std::span<std::uint8_t, 32> scratch) {
    inputKeyMaterial(scratch);
    Secret out{};
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
    EVP_KDF_CTX* context = kdf ? EVP_KDF_CTX_new(kdf) : nullptr;
    EVP_KDF_free(kdf);
    bool ok = context != nullptr;
    if (ok) {
        char digestName[] = "SHA256";
        std::string info(label);
        OSSL_PARAM params[] = {
            OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digestName, 0),
            OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, scratch.data(), scratch.size()),
            OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT,
                                              const_cast<std::uint8_t*>(salt.data()), salt.size()),
            OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, info.data(), info.size()),
            OSSL_PARAM_construct_end(),
        };
        ok = EVP_KDF_derive(context, out.data(), out.size(), params) == 1;
    }
    EVP_KDF_CTX_free(context);
    OPENSSL_cleanse(scratch.data(), scratch.size());
    if (!ok) throw std::runtime_error("HKDF-SHA256 failed");
    return out;
}

RuleKey::Secret RuleKey::derive(std::span<const std::uint8_t> salt, std::string_view label) {
    std::array<std::uint8_t, 32> scratch{};
    return derive(salt, label, scratch);
}

RuleKey::Secret RuleKey::databaseKey() {
    return derive(material::databaseSalt, material::databaseLabel);
}

const RuleKey::Secret& RuleKey::pepper() {
    static const Secret value = derive(material::pepperSalt, material::pepperLabel);
    return value;
}

const RuleKey::ProbeParameters& RuleKey::probeParameters() {
    static const ProbeParameters value = [] {
        Digest digest{};
        sha256Parts({bytesOf(material::probeLabel), pepper()}, digest.data());
        ProbeParameters parameters{littleEndian64(digest.data()) | 1,
                                   littleEndian64(digest.data() + 8)};
        OPENSSL_cleanse(digest.data(), digest.size());
        return parameters;
    }();
    return value;
}

}  // namespace lumora::engine
