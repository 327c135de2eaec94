/*
 * Holds the property list parser to its contract for XML, binary, old brace-style text and strings
 * files. The tests hand bytes to PropertyList::parse, which answers with a value tree or an empty
 * optional, and then read the tree through typed accessors. Small helpers build the input: some
 * wrap or repeat text, while the bplist functions assemble binary files from objects that refer to
 * each other by index. The limits on depth, value count and text size are checked from both sides,
 * with an input that just passes next to one that does not.
 */
#include "platform/PropertyList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/BinaryPlist.h"

using lumora::platform::PropertyList;
namespace bplist = lumora::testing::bplist;

namespace {

std::string xml(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>";
}

// {Label: "com.example.job", Flag: true, Count: 7, Args: ["/bin/a", "b"], Neg: -3}
const std::string binaryList(
    "\x62\x70\x6c\x69\x73\x74\x30\x30\xd5\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0c\x55\x4c\x61"
    "\x62\x65\x6c\x54\x46\x6c\x61\x67\x55\x43\x6f\x75\x6e\x74\x54\x41\x72\x67\x73\x53\x4e\x65"
    "\x67\x5f\x10\x0f\x63\x6f\x6d\x2e\x65\x78\x61\x6d\x70\x6c\x65\x2e\x6a\x6f\x62\x09\x10\x07"
    "\xa2\x0a\x0b\x56\x2f\x62\x69\x6e\x2f\x61\x51\x62\x13\xff\xff\xff\xff\xff\xff\xff\xfd\x08"
    "\x13\x19\x1e\x24\x29\x2d\x3f\x40\x42\x45\x4c\x4e\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00"
    "\x00\x00\x00\x00\x00\x0d\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x57",
    132);

// Text7 holds the characters of a number and Count a real one: the pair shows that the element
// decides the type, not the look of its text.
TEST(PropertyList, ReadsXMLWithStrictTypes) {
    auto list = PropertyList::parse(
        xml("<dict><key>Label</key><string>com.example.job</string>"
            "<key>Flag</key><true/><key>Count</key><integer>7</integer>"
            "<key>Neg</key><integer>-3</integer><key>Ratio</key><real>0.5</real>"
            "<key>Text7</key><string>7</string><key>Blob</key><data>AAEC</data>"
            "<key>When</key><date>2001-01-01T00:01:00Z</date>"
            "<key>Args</key><array><string>/bin/a</string><false/></array></dict>"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->type(), PropertyList::Type::dictionary);
    EXPECT_EQ(*list->keys(), (std::vector<std::string>{"Label", "Flag", "Count", "Neg", "Ratio",
                                                       "Text7", "Blob", "When", "Args"}));
    EXPECT_EQ(*list->value("Label")->string(), "com.example.job");
    EXPECT_EQ(list->value("Flag")->boolean(), true);
    EXPECT_EQ(list->value("Count")->integer(), 7);
    EXPECT_EQ(list->value("Neg")->integer(), -3);
    EXPECT_EQ(list->value("Ratio")->real(), 0.5);
    // AAEC is Base64 for the bytes 0, 1, 2. The expected string needs its explicit length, since a
    // literal that starts with NUL would otherwise convert to an empty string.
    EXPECT_EQ(*list->value("Blob")->data(), std::string("\x00\x01\x02", 3));
    // Dates are answered in seconds since 1970: 978307200 is the start of 2001 in UTC, and the
    // document's time lies one minute later.
    EXPECT_EQ(list->value("When")->date(), 978307200.0 + 60);
    const auto* args = list->value("Args")->array();
    ASSERT_TRUE(args);
    ASSERT_EQ(args->size(), 2u);
    EXPECT_EQ(*(*args)[0].string(), "/bin/a");
    EXPECT_EQ((*args)[1].boolean(), false);
    EXPECT_EQ(list->value("Missing"), nullptr);

    // A value answers only for its own type.
    EXPECT_EQ(list->value("Flag")->integer(), std::nullopt);
    EXPECT_EQ(list->value("Count")->boolean(), std::nullopt);
    EXPECT_EQ(list->value("Count")->string(), nullptr);
    EXPECT_EQ(list->value("Text7")->integer(), std::nullopt);
    EXPECT_EQ(list->value("Ratio")->integer(), std::nullopt);
    EXPECT_EQ(list->value("Blob")->string(), nullptr);
    EXPECT_EQ(list->value("Label")->array(), nullptr);
    // Asking an array for a key gives null, the same answer as a missing key in a dictionary, so
    // value() alone does not tell the two apart.
    EXPECT_EQ(list->value("Args")->value("x"), nullptr);
    EXPECT_EQ(list->value("Args")->keys(), nullptr);
}

TEST(PropertyList, ReadsBinary) {
    // The sample is built with an explicit length of 132, because its offsets and trailer contain
    // many NUL bytes that would end a plain C string early. It holds 87 bytes of header and
    // objects, 13 one-byte offsets and a 32-byte trailer.
    auto list = PropertyList::parse(binaryList);
    ASSERT_TRUE(list);
    EXPECT_EQ(*list->value("Label")->string(), "com.example.job");
    EXPECT_EQ(list->value("Flag")->boolean(), true);
    EXPECT_EQ(list->value("Count")->integer(), 7);
    EXPECT_EQ(list->value("Neg")->integer(), -3);
    EXPECT_EQ(list->value("Args")->array()->size(), 2u);
}

TEST(PropertyList, NonListsAndOverlyDeepNestingAreRefused) {
    EXPECT_FALSE(PropertyList::parse(""));
    EXPECT_FALSE(PropertyList::parse("garbage here"));
    EXPECT_FALSE(PropertyList::parse(binaryList.substr(0, 60)));
    std::string deep;
    for (int i = 0; i <= PropertyList::maximumDepth + 1; ++i) deep += "<array>";
    for (int i = 0; i <= PropertyList::maximumDepth + 1; ++i) deep += "</array>";
    EXPECT_FALSE(PropertyList::parse(xml(deep)));

    std::string fine;
    for (int i = 0; i < 20; ++i) fine += "<array>";
    for (int i = 0; i < 20; ++i) fine += "</array>";
    EXPECT_TRUE(PropertyList::parse(xml(fine)));
}

// Turns pairs of hexadecimal digits into bytes: "62706c" becomes "bpl". An odd last digit is
// dropped, because the loop needs both digits of a pair, and std::stoi throws if it can convert
// nothing.
std::string hex(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return out;
}

std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::string nestedXML(int levels) {
    return xml(repeated("<array>", levels) + repeated("</array>", levels));
}

// The top value of a binary list holding one object.
std::optional<PropertyList> one(const std::string& object) {
    return PropertyList::parse(bplist::file({object}));
}

// An integer marker's low digit is a power of two: 0x10 to 0x14 announce 1, 2, 4, 8 and 16 bytes,
// big-endian. The first three widths are unsigned, so 0xBEEF stays 48879 and four 0xFF bytes give
// 4294967295; the 8- and 16-byte forms are signed.
TEST(PropertyList, BinaryScalarsOfEveryWidth) {
    using bplist::bigEndian;
    // The 16-byte values are put together from two halves. The upper half must repeat the sign of
    // the lower: all ones before -7, all zeros before 42. Only then does the number fit a signed
    // 64-bit result.
    const std::string one8 = "\x10\x7f", two = "\x11" + bigEndian(0xBEEF, 2),
                      four = "\x12" + bigEndian(0xFFFFFFFF, 4),
                      eight = "\x13" + bigEndian(static_cast<std::uint64_t>(-5), 8),
                      sixteenNegative = "\x14" + std::string(8, '\xff') +
                                        bigEndian(static_cast<std::uint64_t>(-7), 8),
                      sixteenPositive = "\x14" + std::string(8, '\0') + bigEndian(42, 8);
    struct Case {
        std::string object;
        std::int64_t value;
    } integers[] = {{one8, 0x7f}, {two, 0xBEEF},         {four, 0xFFFFFFFF},
                    {eight, -5},  {sixteenNegative, -7}, {sixteenPositive, 42}};
    for (const Case& c : integers) {
        SCOPED_TRACE(c.value);
        std::optional<PropertyList> v = one(c.object);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->integer(), c.value);
        EXPECT_EQ(v->real(), std::nullopt);
    }

    // 0x3FC00000 has exponent 127, which means 2^0, and fraction one half: 1.5. The 8-byte
    // 0xC004000000000000 below has the sign bit, exponent 2^1 and fraction one quarter: -(1.25 *
    // 2) = -2.5.
    EXPECT_EQ(one("\x22" + bigEndian(0x3FC00000, 4))->real(), 1.5);  // float
    EXPECT_EQ(one("\x23" + bigEndian(0xC004000000000000, 8))->real(), -2.5);
    // 60.0 seconds after the 2001 epoch.
    EXPECT_EQ(one("\x33" + bigEndian(0x404E000000000000, 8))->date(), 978307200.0 + 60);
    EXPECT_EQ(one("\x08")->boolean(), false);
    EXPECT_EQ(one("\x09")->boolean(), true);
    EXPECT_EQ(one("\x82" + bigEndian(0x010203, 3))->uid(), 0x010203u);
    EXPECT_EQ(one("\x82" + bigEndian(0x010203, 3))->integer(), std::nullopt);

    // A marker's low digit can state a length up to 14; 15 means that an integer object with the
    // length comes next. 300 and the 40 below both need that form.
    const std::string blob(300, '\x01');  // a length in the integer that follows the marker
    EXPECT_EQ(*one(bplist::data(blob))->data(), blob);
    EXPECT_EQ(one(bplist::data(blob))->string(), nullptr);
    EXPECT_EQ(*one(bplist::ascii(std::string(40, 'a')))->string(), std::string(40, 'a'));
    // e with acute, a treble clef (a surrogate pair), and a plain letter.
    EXPECT_EQ(*one(bplist::utf16({0x00E9, 0xD834, 0xDD1E, 0x0062}))->string(),
              "\xC3\xA9\xF0\x9D\x84\x9E"
              "b");
}

// Objects are numbered from 0 in list order. Object 0 maps a (1) to 3 and c (2) to 4; object 3
// maps b (4) to 5; object 5 holds object 6, the integer 1, twice. Object 4 is thus both a key and
// a value, and the sharing must not show in the result.
TEST(PropertyList, BinaryNestedDictionariesAndSharedValues) {
    // {"a": {"b": [1, 1]}, "c": "b"}: the key "b" also serves as a value, 1 is shared.
    std::optional<PropertyList> list = PropertyList::parse(bplist::file(
        {bplist::dictionary({1, 2}, {3, 4}), bplist::ascii("a"), bplist::ascii("c"),
         bplist::dictionary({4}, {5}), bplist::ascii("b"), bplist::array({6, 6}), "\x10\x01"}));
    ASSERT_TRUE(list);
    EXPECT_EQ(*list->keys(), (std::vector<std::string>{"a", "c"}));
    const PropertyList* inner = list->value("a")->value("b");
    ASSERT_TRUE(inner && inner->array());
    EXPECT_EQ(inner->array()->size(), 2u);
    EXPECT_EQ((*inner->array())[1].integer(), 1);
    EXPECT_EQ(*list->value("c")->string(), "b");
}

// A NUL once made the old reader abort (inside a UTF-16 string) or cut the string short (an
// ASCII one). Strings and keys are kept whole; the label and path checks refuse a NUL.
TEST(PropertyList, StringsAndKeysKeepANul) {
    // {"Label": "\u00e9\u0000b"}, UTF-16 with a NUL, 59 bytes.
    std::optional<PropertyList> utf16 = PropertyList::parse(
        hex("62706c6973743030d10102554c6162656c6300e900000062080b1100000000000001010000000000"
            "00000300000000000000000000000000000018"));
    ASSERT_TRUE(utf16);
    EXPECT_EQ(*utf16->value("Label")->string(), std::string("\xC3\xA9\0b", 4));

    // Objects 1 and 2 are keys for the same value, object 3. One is ASCII and the other UTF-16, so
    // both decoders have to carry a NUL through.
    std::optional<PropertyList> ascii = PropertyList::parse(bplist::file(
        {bplist::dictionary({1, 2}, {3, 3}), bplist::ascii(std::string("Lab\0el", 6)),
         bplist::utf16({'L', 0, 'x'}), bplist::ascii(std::string("com.x\0/bin/sh", 13))}));
    ASSERT_TRUE(ascii);
    EXPECT_EQ(*ascii->keys(),
              (std::vector<std::string>{std::string("Lab\0el", 6), std::string("L\0x", 3)}));
    EXPECT_EQ(ascii->value("Label"), nullptr);
    EXPECT_EQ(*ascii->value(std::string("Lab\0el", 6))->string(),
              std::string("com.x\0/bin/sh", 13));
}

TEST(PropertyList, MalformedBinaryIsRefused) {
    const std::string good = bplist::file({bplist::array({1}), "\x09"});
    // The refusals below prove something only if the unspoiled file is accepted.
    ASSERT_TRUE(PropertyList::parse(good));
    // fromEnd counts from 1, the last byte. The trailer is the final 32 bytes, so its fields have
    // fixed distances: offset size at 26, reference size at 25, and the low bytes of the object
    // count, top object and table offset at 17, 9 and 1. Each call starts from a new copy, so no
    // other byte is changed.
    auto spoiled = [&](std::size_t fromEnd, char byte) {
        std::string s = good;
        s[s.size() - fromEnd] = byte;
        return s;
    };
    auto withObject = [](const std::string& object) { return bplist::file({object}); };
    // Some rows in numbers: a file of two objects, 0 and 1, refuses a reference to 2; eight zero
    // bytes then eight 0xFF bytes are 2^64 - 1, above the signed maximum of 2^63 - 1; an array
    // whose only reference is 0 holds itself and would expand without end. A high surrogate is
    // valid only when a low one follows at once, and a low one only after a high one.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"another version", "bplist01" + good.substr(8)},
        {"too short for a trailer", good.substr(0, 40)},
        {"cut short", good.substr(0, good.size() - 1)},
        {"offset size 0", spoiled(26, 0)},
        {"reference size 9", spoiled(25, 9)},
        {"no objects", spoiled(17, 0)},
        {"more objects than the table holds", spoiled(17, 3)},
        {"top object out of range", spoiled(9, 2)},
        {"offset table inside the header", spoiled(1, 4)},
        {"offset table beyond the trailer", spoiled(1, 100)},
        {"offset into the offset table",
         bplist::file({bplist::array({1}), "\x09"}).replace(11, 1, "\x0b")},
        {"reference out of range", bplist::file({bplist::array({2}), "\x09"})},
        {"array longer than the file", withObject("\xA5\x00")},
        {"length form that is no integer", withObject("\x4F\x22\x00\x00\x00\x01")},
        {"string longer than the file", withObject("\x5E"
                                                   "abc")},
        {"UTF-16 string longer than the file", withObject("\x62\x00")},
        {"integer cut short", withObject("\x13\x00\x01")},
        {"integer of 32 bytes", withObject("\x15" + std::string(32, '\0'))},
        {"16-byte integer beyond 64 bits",
         withObject("\x14" + bplist::bigEndian(1, 8) + std::string(8, '\0'))},
        {"16-byte unsigned beyond the signed range",
         withObject("\x14" + std::string(8, '\0') + std::string(8, '\xff'))},
        {"real of 2 bytes", withObject("\x21\x00\x00")},
        {"date of 4 bytes", withObject("\x32\x00\x00\x00\x00")},
        {"UID of 9 bytes", withObject("\x88" + std::string(9, '\0'))},
        {"null", withObject(std::string(1, '\0'))},
        {"fill", withObject("\x0F")},
        {"set", bplist::file({"\xC1\x01", "\x09"})},
        {"ordered set", bplist::file({"\xB1\x01", "\x09"})},
        {"unassigned marker", withObject("\x70")},
        {"non-ASCII in an ASCII string", withObject(bplist::ascii("caf\xE9"))},
        {"lone high surrogate", withObject(bplist::utf16({0xD834, 0x0062}))},
        {"high surrogate at the end", withObject(bplist::utf16({0x0062, 0xD834}))},
        {"lone low surrogate", withObject(bplist::utf16({0xDD1E}))},
        {"key that is no string", bplist::file({bplist::dictionary({1}, {1}), "\x10\x01"})},
        {"array that holds itself", bplist::file({bplist::array({0})})},
    };
    for (const Case& c : cases) EXPECT_FALSE(PropertyList::parse(c.bytes)) << c.what;
}

// Arrays that each refer twice to the next level's array once took seconds and gigabytes:
// every expansion is now counted against the cap on values.
TEST(PropertyList, SharedReferencesCannotMultiplyTheWork) {
    // Each level doubles the count, so n levels expand to 2^(n + 1) - 1 values: 24 levels make
    // 33554431 from at most 140 bytes. The size check shows that the length of the input says
    // nothing about the work it asks for.
    EXPECT_LE(bplist::sharedLevels(24).size(), 140u);
    EXPECT_FALSE(PropertyList::parse(bplist::sharedLevels(24)));
    EXPECT_FALSE(PropertyList::parse(bplist::sharedLevels(28)));
    EXPECT_FALSE(PropertyList::parse(bplist::sharedLevels(64)));
    // 2^17 - 1 values are within the cap, shared or not.
    std::optional<PropertyList> fine = PropertyList::parse(bplist::sharedLevels(16));
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->array()->size(), 2u);
}

TEST(PropertyList, ValuesAndTextAreCapped) {
    using bplist::array;
    auto sameBooleanTimes = [](std::size_t n) {
        std::vector<std::uint64_t> refs(n, 1);
        return bplist::file({array(refs, 1), "\x09"});
    };
    const std::size_t most = PropertyList::maximumObjects;
    EXPECT_TRUE(PropertyList::parse(sameBooleanTimes(most - 1)));  // with the array itself
    EXPECT_FALSE(PropertyList::parse(sameBooleanTimes(most)));

    const std::string mebibyte(1 << 20, 'x');
    // The file stores the mebibyte once, yet each reference is charged in full, so the cap bounds
    // the text produced and not the bytes read.
    auto sameDataTimes = [&](std::size_t n) {
        std::vector<std::uint64_t> refs(n, 1);
        return bplist::file({array(refs, 1), bplist::data(mebibyte)});
    };
    // Whole mebibytes under the cap, rounded down, so fits + 1 of them exceed it even if the cap
    // is not a multiple of 1048576.
    const std::size_t fits = PropertyList::maximumTextBytes / mebibyte.size();
    EXPECT_TRUE(PropertyList::parse(sameDataTimes(fits)));
    EXPECT_FALSE(PropertyList::parse(sameDataTimes(fits + 1)));

    std::string flat = xml("<array>" + repeated("<true/>", static_cast<int>(most)) + "</array>");
    EXPECT_FALSE(PropertyList::parse(flat));
}

// Nesting is refused as it is met, before anything deeper is read, and never recursed into.
TEST(PropertyList, NestingIsLimitedInBothFormats) {
    const int limit = PropertyList::maximumDepth;
    // The limit is inclusive and the same for both formats: maximumDepth nested arrays pass, one
    // more is refused.
    EXPECT_TRUE(PropertyList::parse(bplist::nestedArrays(limit)));
    EXPECT_FALSE(PropertyList::parse(bplist::nestedArrays(limit + 1)));
    EXPECT_TRUE(PropertyList::parse(nestedXML(limit)));
    EXPECT_FALSE(PropertyList::parse(nestedXML(limit + 1)));

    // 100000 levels fit in less than a mebibyte, so a modest limit on input size would not catch
    // them. A parser that called itself once per level could exhaust the stack here, as with the
    // million XML levels below.
    std::string binary = bplist::nestedArrays(100000);
    EXPECT_LT(binary.size(), std::size_t{1} << 20);
    EXPECT_FALSE(PropertyList::parse(binary));
    EXPECT_FALSE(PropertyList::parse(nestedXML(1000000)));

    std::string dictionaries =
        repeated("<dict><key>k</key>", limit + 1) + "<true/>" + repeated("</dict>", limit + 1);
    EXPECT_FALSE(PropertyList::parse(xml(dictionaries)));
}

TEST(PropertyList, XMLFormsThatAreRead) {
    // text is what the string must decode to. References are replaced in ordinary text but not
    // inside CDATA, where the five characters of an ampersand reference stay as written; a comment
    // vanishes without splitting the string around it.
    struct Case {
        const char* what;
        std::string document;
        std::string text;  // the top string's value
    } cases[] = {
        {"predefined entities and character references",
         xml("<string>&lt;a&gt; &amp; &quot;&apos; &#233;&#x1D11E;</string>"),
         "<a> & \"' \xC3\xA9\xF0\x9D\x84\x9E"},
        {"CDATA and comments", xml("<string>a<![CDATA[<b>&amp;]]><!-- c -->d</string>"),
         "a<b>&amp;d"},
        {"white space kept", xml("<string>  two\nlines </string>"), "  two\nlines "},
        {"empty element", xml("<string/>"), ""},
        {"byte order mark and no declaration", "\xEF\xBB\xBF<plist><string>x</string></plist>",
         "x"},
        {"comments around", "<!-- a --><plist version=\"1.0\">\n<string>x</string>\n</plist>\n",
         "x"},
    };
    for (const Case& c : cases) {
        std::optional<PropertyList> list = PropertyList::parse(c.document);
        ASSERT_TRUE(list) << c.what;
        ASSERT_TRUE(list->string()) << c.what;
        EXPECT_EQ(*list->string(), c.text) << c.what;
    }

    std::optional<PropertyList> numbers = PropertyList::parse(
        xml("<array><integer> 0x1F </integer><integer>-9223372036854775808</integer>"
            "<integer>+12</integer><real>-infinity</real><real>1e3</real>"
            "<date>2024-02-29T23:59:59Z</date><data>\n\tAAEC\n\tAw==\n</data>"
            "<true></true><dict/><array/></array>"));
    ASSERT_TRUE(numbers);
    const std::vector<PropertyList>& items = *numbers->array();
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[0].integer(), 31);
    // The magnitude 9223372036854775808 is one more than a signed 64-bit integer can hold, so it
    // is valid only with the minus sign; MalformedXMLIsRefused has it without.
    EXPECT_EQ(items[1].integer(), INT64_MIN);
    EXPECT_EQ(items[2].integer(), 12);
    EXPECT_EQ(items[3].real(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(items[4].real(), 1000.0);
    EXPECT_EQ(items[5].date(), 1709251199.0);
    EXPECT_EQ(*items[6].data(), std::string("\0\1\2\3", 4));
    EXPECT_EQ(items[7].boolean(), true);
    EXPECT_EQ(items[8].keys()->size(), 0u);
    EXPECT_EQ(items[9].array()->size(), 0u);
}

// UTF-16 bytes of an ASCII text, "~" standing for e with acute, with the byte-order mark.
std::string utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        // Works for ASCII input only: where char is signed, the cast would carry the sign of a
        // negative one into the high byte. A tilde becomes 00 E9 in big-endian order and E9 00 in
        // little-endian.
        char16_t unit = c == '~' ? u'\u00E9' : static_cast<char16_t>(c);
        char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        // The braces build a string of exactly two characters, so the zero high byte of an ASCII
        // letter is kept.
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

// Info.plists as applications ship them, which the system reads: the identifier and the build
// version (given twice where the shipped files repeat it) come out of every one.
TEST(PropertyList, BundleListsAreReadAsTheSystemReadsThem) {
    const std::string repeatedBody =
        "<dict><key>CFBundleIdentifier</key><string>com.microsoft.VSCode</string>"
        "<key>CFBundleVersion</key><string>1.85.0</string><key>CFBundleName</key>"
        "<string>Code</string><key>CFBundleVersion</key><string>1.85.1</string></dict>";
    const std::string utf16Document =
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<plist version=\"1.0\"><dict>"
        "<key>CFBundleIdentifier</key><string>org.keepassxc.keepassxc</string>"
        "<key>CFBundleVersion</key><string>2.7~</string></dict></plist>\n";
    // The doubled backslash leaves \U00e9 in the text, an escape that the parser, not the C++
    // compiler, has to turn into e with acute. Both comment styles are included as well.
    const std::string openStep =
        "// written by hand\n{\n    CFBundleIdentifier = org.example.old;\n"
        "    CFBundleVersion = \"2.7\\U00e9\";\n    /* a note */\n}\n";
    // The rows with two versions expect the later one. In the binary row object 2 serves as a key
    // twice, first for object 4 (2.7.5) and then for object 5 (2.7.6), so 2.7.6 is the answer.
    struct Case {
        const char* what;
        std::string bytes;
        std::string identifier, version;
    } cases[] = {
        {"XML repeating a key", xml(repeatedBody), "com.microsoft.VSCode", "1.85.1"},
        {"binary repeating a key",
         bplist::file({bplist::dictionary({1, 2, 2}, {3, 4, 5}),
                       bplist::ascii("CFBundleIdentifier"), bplist::ascii("CFBundleVersion"),
                       bplist::ascii("org.keepassxc.keepassxc"), bplist::ascii("2.7.5"),
                       bplist::ascii("2.7.6")}),
         "org.keepassxc.keepassxc", "2.7.6"},
        {"UTF-16, little-endian", utf16(utf16Document, false), "org.keepassxc.keepassxc",
         "2.7\xC3\xA9"},
        {"UTF-16, big-endian", utf16(utf16Document, true), "org.keepassxc.keepassxc",
         "2.7\xC3\xA9"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + xml(repeatedBody), "com.microsoft.VSCode",
         "1.85.1"},
        {"old text format", openStep, "org.example.old", "2.7\xC3\xA9"},
        {"old text format in UTF-16", utf16(openStep, false), "org.example.old", "2.7\xC3\xA9"},
        {"old text format with a byte-order mark", "\xEF\xBB\xBF" + openStep, "org.example.old",
         "2.7\xC3\xA9"},
        {"strings file", "CFBundleIdentifier = \"org.example.old\";\nCFBundleVersion = 2.7;\n",
         "org.example.old", "2.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<PropertyList> list = PropertyList::parse(c.bytes);
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->value("CFBundleIdentifier") && list->value("CFBundleVersion"));
        EXPECT_EQ(*list->value("CFBundleIdentifier")->string(), c.identifier);
        EXPECT_EQ(*list->value("CFBundleVersion")->string(), c.version);
        // A repeated key is there once, at the place of its last value.
        const std::vector<std::string>& keys = *list->keys();
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "CFBundleVersion"), 1);
        EXPECT_EQ(keys.size(), list->value("CFBundleName") ? 3u : 2u);
    }
    // The version was first met before the name, yet it is listed after it: the second value takes
    // the key's place to the end.
    EXPECT_EQ(*PropertyList::parse(xml(repeatedBody))->keys(),
              (std::vector<std::string>{"CFBundleIdentifier", "CFBundleName", "CFBundleVersion"}));
}

// The input holds two layers of escapes: C++ removes one, the parser the other. In the value of
// "quoted key" the parser sees \t, \101 and \\, which are a tab, octal 101 = 65 = A, and one
// backslash.
TEST(PropertyList, OldTextFormsThatAreRead) {
    std::optional<PropertyList> list = PropertyList::parse(
        "{ Args = ( /bin/sh, \"-c\", \"echo \\\"hi\\\"\\n\", ); Empty = (); Nested = { a = { }; };"
        "  Blob = < 0fbd 77AA >; Self; \"quoted key\" = \"tab\\there \\101\\\\\";"
        "  Pair = \"\\Ud834\\Udd1e\"; Last = x; }");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list->keys(), (std::vector<std::string>{"Args", "Empty", "Nested", "Blob", "Self",
                                                       "quoted key", "Pair", "Last"}));
    const std::vector<PropertyList>& args = *list->value("Args")->array();
    // The comma after the last item is allowed and adds no fourth, empty item.
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(*args[0].string(), "/bin/sh");
    EXPECT_EQ(*args[2].string(), "echo \"hi\"\n");
    EXPECT_EQ(list->value("Empty")->array()->size(), 0u);
    EXPECT_EQ(list->value("Nested")->value("a")->keys()->size(), 0u);
    EXPECT_EQ(*list->value("Blob")->data(), "\x0F\xBD\x77\xAA");
    // A key with no equals sign stands for itself: Self; means Self = Self.
    EXPECT_EQ(*list->value("Self")->string(), "Self");
    EXPECT_EQ(*list->value("quoted key")->string(), "tab\there A\\");
    EXPECT_EQ(*list->value("Pair")->string(), "\xF0\x9D\x84\x9E");
    EXPECT_EQ(*list->value("Last")->string(), "x");
    // The format has only strings: a number stays a string.
    EXPECT_EQ(PropertyList::parse("( 7 )")->array()->front().integer(), std::nullopt);
    EXPECT_EQ(*PropertyList::parse("  bare.string-1/$:_ ")->string(), "bare.string-1/$:_");
}

TEST(PropertyList, MalformedOldTextIsRefused) {
    const int limit = PropertyList::maximumDepth;
    // Separators differ by container: in braces and strings files each pair ends in a semicolon,
    // the last included, while array items need a comma between them. Octal 351 is 233, above the
    // ASCII limit of 127. UTF-16 with one extra byte has an odd length, so its last unit is
    // incomplete.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"two values", "garbage here"},
        {"unclosed dictionary", "{ a = b;"},
        {"unclosed array", "( a, b"},
        {"key without a value", "{ a = ; }"},
        {"key without an equals sign", "{ a b; }"},
        {"pairs without a separator", "{ a = b c = d; }"},
        {"last pair without its separator", "{ a = b; c = d }"},
        {"strings file without its last separator", "a = b;\nc = d\n"},
        {"items without a separator", "( a b )"},
        {"two separators", "( a, , b )"},
        {"value after the end", "{ } x"},
        {"brace inside a strings file", "a = b; }"},
        {"unclosed quote", "\"abc"},
        {"unclosed comment", "( a /* b )"},
        {"odd number of data digits", "<0fb>"},
        {"data that is no hexadecimal", "<0g>"},
        {"octal escape beyond ASCII", "\"\\351\""},
        {"lone high surrogate", "\"\\Ud834x\""},
        {"lone low surrogate", "\"\\Udd1e\""},
        {"raw NUL", std::string("( a\0 )", 6)},
        {"invalid UTF-8", "\"caf\xE9\""},
        {"UTF-16 cut short", utf16("( a )", false) + "x"},
        {"UTF-16 lone surrogate", std::string("\xFF\xFE\x00\xD8", 4)},
        {"bare text of a forbidden character", "( a*b )"},
        {"nested too deep", repeated("(", limit + 1) + repeated(")", limit + 1)},
        {"nested a million deep", repeated("{a=", 1000000)},
    };
    for (const Case& c : cases) EXPECT_FALSE(PropertyList::parse(c.text)) << c.what;
    // Balanced brackets at exactly the limit are accepted, so the row with one level more fails
    // for its depth and not for its form.
    EXPECT_TRUE(PropertyList::parse(repeated("(", limit) + repeated(")", limit)));
}

TEST(PropertyList, MalformedXMLIsRefused) {
    // Most rows let xml() supply a valid frame, so that only the body is at fault; rows that write
    // the whole document need to change the declaration, the document type or the plist element
    // itself. 0x110000 is one past the last Unicode code point.
    struct Case {
        const char* what;
        std::string document;
    } cases[] = {
        {"internal subset declaring an entity",
         "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY e \"x\">]><plist><string>&e;"
         "</string></plist>"},
        {"external entity",
         "<!DOCTYPE plist SYSTEM \"file:///etc/passwd\"><plist><string>&e;"
         "</string></plist>"},
        {"undeclared entity", xml("<string>&nbsp;</string>")},
        {"NUL by reference", xml("<string>a&#0;b</string>")},
        {"surrogate by reference", xml("<string>&#xD800;</string>")},
        {"beyond Unicode", xml("<string>&#x110000;</string>")},
        {"raw NUL", xml(std::string("<string>a\0b</string>", 18))},
        {"invalid UTF-8", xml("<string>\xC3(</string>")},
        {"another encoding",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><plist><true/></plist>"},
        {"unknown element", xml("<null/>")},
        {"element inside a string", xml("<string><b/></string>")},
        {"text between values", xml("<array>x<true/></array>")},
        {"key outside a dictionary", xml("<array><key>k</key></array>")},
        {"value without a key", xml("<dict><true/></dict>")},
        {"key without a value", xml("<dict><key>k</key></dict>")},
        {"two values", xml("<true/><false/>")},
        {"no value", xml("")},
        {"plist inside plist", xml("<plist><true/></plist>")},
        {"mismatched end", xml("<array></dict>")},
        {"unclosed", xml("<array><true/>")},
        {"text in a Boolean", xml("<true>yes</true>")},
        {"integer too large", xml("<integer>9223372036854775808</integer>")},
        {"integer with letters", xml("<integer>12abc</integer>")},
        {"empty integer", xml("<integer/>")},
        {"real that is words", xml("<real>half</real>")},
        {"real with two signs", xml("<real>+-1</real>")},
        {"date without zone", xml("<date>2024-01-01T00:00:00</date>")},
        {"30 February", xml("<date>2023-02-29T00:00:00Z</date>")},
        {"data that is no Base64", xml("<data>A!==</data>")},
        {"content after the end", xml("<true/>") + "<plist/>"},
        {"no plist element", "<array/>"},
        {"attribute without a value", "<plist version><true/></plist>"},
    };
    for (const Case& c : cases) EXPECT_FALSE(PropertyList::parse(c.document)) << c.what;
}

}  // namespace
