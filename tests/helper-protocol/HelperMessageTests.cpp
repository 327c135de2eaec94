/*
 * Checks the wire format between the helper and its clients at two levels: frames, where a
 * four-byte length precedes a payload, and the JSON requests and replies those payloads hold.
 * Messages are mostly encoded and decoded again and compared whole, while tables of hand-written
 * JSON pin the exact text and what the decoder refuses. Limits are tested on both sides of their
 * edge, with sizes taken from HelperFrame and RemovalBatch so that the tests follow them. Where
 * hostile input could cost memory, an AllocationMeter bounds the peak reached while reading. The
 * decoders are told the operation of a reply, since its JSON does not name one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <string>

#include "helper-protocol/AllocationMeter.h"
#include "helper-protocol/HelperFrame.h"
#include "helper-protocol/HelperMessage.h"
#include "helper-protocol/RemovalBatch.h"
#include "platform/PathRules.h"
#include "support/HostileFrames.h"

namespace {

using namespace lumora::helper_protocol;
using namespace std::string_literals;

// `times` counts copies, not bytes: 150 copies of a two-byte Cyrillic letter make 300 bytes. Zero
// copies give an empty string.
std::string repeatedName(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// An item as a request describes it, and as its JSON is written.
lumora::platform::ItemIdentity someItem() {
    // These values must stay in step with someItemJson below, which writes the same device, inode
    // and kind by hand.
    lumora::platform::ItemIdentity item;
    item.device = 1;
    item.inode = 2;
    item.kind = lumora::platform::ItemIdentity::Kind::file;
    return item;
}
// A std::string rather than a plain literal, because the tests join it to other literals with `+`.
const std::string someItemJson = R"({"device":1,"inode":2,"kind":"file","size":0})";

// The length as a frame carries it: four bytes, the most significant first. header(258) gives the
// bytes 0, 0, 1, 2. Written apart from HelperFrame::encode, so it can check that function and also
// announce lengths encode would refuse.
std::string header(std::uint32_t n) {
    std::string h;
    for (int shift = 24; shift >= 0; shift -= 8) h += static_cast<char>((n >> shift) & 0xff);
    return h;
}

TEST(HelperFrame, SplitsAStreamIntoPayloadsWhateverTheChunks) {
    // Three frames of 9, 4 and 13 bytes, 26 in all. In chunks of 3, the fifth chunk holds the last
    // header byte of the empty frame and the first two of the next header, so a boundary falls
    // inside a chunk.
    std::string stream = *HelperFrame::encode("first") + *HelperFrame::encode("") +
                         *HelperFrame::encode("third one");
    for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, stream.size()}) {
        HelperFrame::Reader reader;
        std::vector<std::string> payloads;
        std::string payload;
        for (std::size_t i = 0; i < stream.size(); i += chunk) {
            // substr cuts the last chunk to what is left: with chunks of 3, the one at 24 has two
            // bytes.
            reader.append(std::string_view(stream).substr(i, chunk));
            // One append can complete several frames, so the reader is drained each time; with the
            // whole stream in one chunk, all three come out after a single append. The empty
            // payload must count as a frame, not as a lack of data.
            while (reader.next(payload) == HelperFrame::Reader::Status::frame)
                payloads.push_back(payload);
        }
        EXPECT_EQ(payloads, (std::vector<std::string>{"first", "", "third one"})) << chunk;
        EXPECT_FALSE(reader.holdsPartialFrame());
    }
}

TEST(HelperFrame, RefusesFramesLongerThanTheCap) {
    // The header counts the payload alone, not its own four bytes: "ab" is announced as 2.
    EXPECT_EQ(HelperFrame::encode("ab")->substr(0, 4), header(2));
    // The cap is inclusive: a payload of exactly maximumSize is encoded, one byte more is not.
    EXPECT_TRUE(HelperFrame::encode(std::string(HelperFrame::maximumSize, 'x')));
    EXPECT_FALSE(HelperFrame::encode(std::string(HelperFrame::maximumSize + 1, 'x')));

    HelperFrame::Reader reader;
    std::string payload;
    // Only three bytes follow the header, so the refusal must come from the announced length,
    // without waiting for the payload to arrive.
    reader.append(header(HelperFrame::maximumSize + 1) + "xyz");
    EXPECT_EQ(reader.next(payload), HelperFrame::Reader::Status::oversized);
    // Whatever follows an oversized header is no frame.
    reader.append(*HelperFrame::encode("ok"));
    // The oversized state lasts: the reader has no way to tell where the next frame would begin,
    // so a well-formed frame appended later does not revive it.
    EXPECT_EQ(reader.next(payload), HelperFrame::Reader::Status::oversized);
    HelperFrame::Reader partial;
    // Four bytes are announced and two have come. holdsPartialFrame is what tells a stream cut off
    // here from one that ended between frames.
    partial.append(header(4) + "ab");
    EXPECT_EQ(partial.next(payload), HelperFrame::Reader::Status::incomplete);
    EXPECT_TRUE(partial.holdsPartialFrame());
}

// A frame read as the socket gives it, in chunks, is held once: not doubled past its size as it
// grows, nor copied into its payload.
TEST(HelperFrame, AFrameReadInChunksIsHeldOnce) {
    const std::string frame = *HelperFrame::encode(std::string(HelperFrame::maximumSize, 'x'));
    // The header whole in the first chunk, or coming a few bytes at a time.
    const std::vector<std::vector<std::size_t>> leads = {{}, {2}, {1, 2, 1}, {3, 2}};
    // The leads cover a header split after two bytes, one completed by a chunk that ends exactly
    // with it, and, for {3, 2}, one whose last byte arrives together with the first payload byte.
    for (const std::vector<std::size_t>& lead : leads) {
        SCOPED_TRACE(::testing::PrintToString(lead));
        HelperFrame::Reader reader;
        std::string payload;
        // Started once the frame is built, so that the test's own copy is not counted, only what
        // the reader and the payload take.
        lumora::testing::AllocationMeter meter;
        for (std::size_t at = 0, i = 0; at < frame.size(); ++i) {
            // Once the lead's sizes are used up, the rest comes in chunks of 16384 bytes. The last
            // may reach past the end: substr shortens it, and `at` then ends the loop.
            const std::size_t chunk = i < lead.size() ? lead[i] : 16384;
            reader.append(std::string_view(frame).substr(at, chunk));
            at += chunk;
            // The reader is asked after each chunk but the last, as a receiving loop would do; the
            // last chunk completes the frame, which is read after the loop.
            if (at < frame.size()) {
                ASSERT_EQ(reader.next(payload), HelperFrame::Reader::Status::incomplete);
            }
        }
        ASSERT_EQ(reader.next(payload), HelperFrame::Reader::Status::frame);
        EXPECT_EQ(payload.size(), HelperFrame::maximumSize);
        // One frame plus 64 KiB for small allocations. A buffer that doubled its capacity past the
        // frame, or a payload copied while the buffer still lives, would need about twice
        // maximumSize and fail here.
        EXPECT_LT(meter.peakBeyondStart(), HelperFrame::maximumSize + 64 * 1024);
        EXPECT_FALSE(reader.holdsPartialFrame());
    }
}

TEST(HelperMessage, EveryOperationRoundTrips) {
    std::vector<HelperRequest> requests;
    // Casting the index reaches every operation only while the enumerators run from 0 to
    // helperOperationCount - 1 without gaps.
    for (int i = 0; i < helperOperationCount; ++i) {
        HelperRequest r;
        r.id = 1000 + i;
        r.op = static_cast<HelperOperation>(i);
        requests.push_back(r);
    }
    // The indexes below are enumerator values, so each request must be given the fields that its
    // operation takes. Inserting or reordering an enumerator moves these fields to another
    // operation. The second path has letters outside ASCII, which must come back unchanged.
    requests[0].paths = {"/Library/Caches/a", "/Users/é/ü x"};
    requests[0].listed = {someItem(), someItem()};
    requests[0].toTrash = true;
    // No paths and no listed items: a request for nothing still has to encode and decode.
    requests[1].paths = {};
    requests[2].label = "com.example.job";
    requests[2].plistPath = "/Library/LaunchDaemons/com.example.job.plist";
    requests[2].toTrash = true;
    requests[2].listed = {someItem()};
    requests[4].enabled = true;
    requests[5].service = "Camera";
    requests[5].bundleID = "com.example.app";
    requests[6].label = "l";
    requests[6].plistPath = "/p.plist";
    requests[6].enabled = true;
    for (const HelperRequest& r : requests) {
        std::optional<std::string> json = encodeRequest(r);
        ASSERT_TRUE(json) << selector(r.op);
        // Compares the whole request, id included, so a field lost on the way in either direction
        // shows up.
        EXPECT_EQ(decodeRequest(*json), r) << *json;
    }
    // Pins the exact text: keys in alphabetical order, and an empty `args` object even for an
    // operation without arguments, since the decoder refuses a request lacking it.
    EXPECT_EQ(*encodeRequest(requests[3]), R"({"args":{},"id":1003,"op":"versionWithReply:"})");

    struct {
        HelperOperation op;
        HelperReply reply;
        std::string json;
    } replies[] = {
        {HelperOperation::removeItems,
         {7, RemovalFailures{{"/a", {"Path is not allowed", RemovalFailureKind::protectedPath}}}},
         R"({"id":7,"kinds":"s","reply":{"/a":"Path is not allowed"}})"},
        {HelperOperation::removeChosenItems, {8, RemovalFailures{}}, R"({"id":8,"reply":{}})"},
        {HelperOperation::unloadLaunchDaemon, {9, ErrorText{}}, R"({"id":9,"reply":null})"},
        {HelperOperation::setLaunchJob,
         {10, ErrorText{"launchctl enable failed (1)"}},
         R"j({"id":10,"reply":"launchctl enable failed (1)"})j"},
        {HelperOperation::version, {11, "1.6"s}, R"({"id":11,"reply":"1.6"})"},
        {HelperOperation::setMotionSensor, {12, false}, R"({"id":12,"reply":false})"},
    };
    // Each row is checked both ways against the same text. It shows that an empty ErrorText is
    // written as null, and that a removal without failures writes no `kinds` at all.
    for (const auto& c : replies) {
        EXPECT_EQ(encodeReply(c.reply), c.json);
        EXPECT_EQ(decodeReply(c.json, c.op), c.reply) << c.json;
    }
}

TEST(HelperMessage, RefusesEverythingButAWellFormedRequest) {
    // Many rows vary the smallest valid request, `{"id":1,"op":"versionWithReply:","args":{}}`: a
    // key missing, added or repeated, an id that is negative, fractional, quoted or huge, a
    // selector without its final colon, or text after the closing brace. In the rows with raw
    // bytes, \xff occurs nowhere in UTF-8, and \xc3 opens a two-byte letter that the quote cuts
    // short.
    const char* refused[] = {
        "",
        "not json",
        "[]",
        R"({"id":1,"op":"versionWithReply:"})",
        R"({"id":1,"op":"versionWithReply:","args":{},"extra":0})",
        R"({"id":-1,"op":"versionWithReply:","args":{}})",
        R"({"id":1.5,"op":"versionWithReply:","args":{}})",
        R"({"id":"1","op":"versionWithReply:","args":{}})",
        R"({"id":1e30,"op":"versionWithReply:","args":{}})",
        R"({"id":1,"op":"versionWithReply","args":{}})",
        R"({"id":1,"op":"versionWithReply:","args":[]})",
        R"({"id":1,"op":"versionWithReply:","args":{"x":1}})",
        R"({"id":1,"op":"setMotionSensorWithEnabled:reply:","args":{"enabled":1}})",
        R"({"id":1,"op":"setMotionSensorWithEnabled:reply:","args":{}})",
        R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"paths":"/a","toTrash":false}})",
        R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"paths":[1],"toTrash":false}})",
        R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"paths":[["/a"]],"toTrash":false}})",
        R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"paths":["/a\u0000b"],"toTrash":false}})",
        "{\"id\":1,\"op\":\"removeItemsAtPaths:toTrash:reply:\",\"args\":{\"paths\":[\"/a\xff\"],"
        "\"toTrash\":false}}",
        "{\"id\":1,\"op\":\"removeItemsAtPaths:toTrash:reply:\",\"args\":{\"paths\":[\"/a\xc3\"],"
        "\"toTrash\":false}}",
        R"({"id":1,"op":"versionWithReply:","args":{},"id":2})",
        R"({"id":1,"op":"resetPrivacyPermissionWithService:bundleID:reply:","args":{"service":"Camera","bundleID":null}})",
        R"({"id":1,"op":"versionWithReply:","args":{}} trailing)",
        // A byte-order mark is no part of a frame's JSON.
        "\xEF\xBB\xBF{\"id\":1,\"op\":\"versionWithReply:\",\"args\":{}}",
    };
    for (const char* json : refused) EXPECT_FALSE(decodeRequest(json)) << json;
    EXPECT_FALSE(decodeReply("\xEF\xBB\xBF{\"id\":1,\"reply\":\"1.6\"}", HelperOperation::version));
    // Nesting no message has is refused before it is built.
    std::string deep = R"({"id":1,"op":"versionWithReply:","args":{"x":)" +
                       std::string(100000, '[') + std::string(100000, ']') + "}}";
    EXPECT_FALSE(decodeRequest(deep));

    HelperRequest withNul;
    withNul.op = HelperOperation::removeItems;
    // The `s` suffix keeps the NUL inside the string; a plain literal would be read only up to it,
    // leaving the ordinary path "/a".
    withNul.paths = {"/a\0b"s};
    EXPECT_FALSE(encodeRequest(withNul));
    withNul.paths = {"/a\xff"};
    EXPECT_FALSE(encodeRequest(withNul));
}

// However short its paths, a removal whose answer could not carry them all is no request.
TEST(HelperMessage, ARemovalWithMorePathsThanAnAnswerCouldCarryIsRefused) {
    // Builds a removal of `count` empty paths, the shortest there are, so that their number is
    // what reaches a limit. removalOf(2) has the paths ["",""] and two identities; with `listed`
    // false the identities' array stays empty, which lets far more paths fit in a frame.
    auto removalOf = [](std::size_t count, bool listed = true) {
        std::string json = R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"paths":[)";
        for (std::size_t i = 0; i < count; ++i) json += i ? ",\"\"" : "\"\"";
        json += R"(],"toTrash":false,"listed":[)";
        for (std::size_t i = 0; listed && i < count; ++i) json += (i ? "," : "") + someItemJson;
        return json + "]}}";
    };
    const std::size_t most = RemovalBatch::maximumPaths();
    // Keeps the edge checks below meaningful: a limit that shrank to nearly nothing would
    // otherwise still pass them.
    ASSERT_GT(most, 1000u);
    std::optional<HelperRequest> largest = decodeRequest(removalOf(most));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->paths.size(), most);
    // Ties the two limits together: the largest removal the decoder takes is one whose answer, by
    // RemovalBatch's reckoning, still fits.
    EXPECT_TRUE(RemovalBatch::answerFits(*largest));
    EXPECT_FALSE(decodeRequest(removalOf(most + 1)));
    // A frame's worth of empty paths.
    std::string flood = removalOf(349'000, false);
    // An empty path costs three bytes with its comma, so 349,000 of them take about 1,047,000
    // bytes. The assertion keeps the text within what a frame may carry, so that it stands for a
    // message that could really arrive.
    ASSERT_LE(flood.size(), HelperFrame::maximumSize);
    EXPECT_FALSE(decodeRequest(flood));
}

// Nor is an answer naming more failures than a removal could have paths, however short.
TEST(HelperMessage, ARemovalAnswerWithMoreFailuresThanPathsCouldBeIsRefused) {
    // The paths are the numbers from 0 up, which keeps them distinct as keys of one object:
    // answerOf(2) holds {"0":"","1":""}. There is no `kinds` member, which a reply may omit.
    auto answerOf = [](std::size_t count) {
        std::string json = R"({"id":1,"reply":{)";
        for (std::size_t i = 0; i < count; ++i)
            json += (i ? ",\"" : "\"") + std::to_string(i) + R"(":"")";
        return json + "}}";
    };
    const std::size_t most = RemovalBatch::maximumPaths();
    std::optional<HelperReply> largest = decodeReply(answerOf(most), HelperOperation::removeItems);
    ASSERT_TRUE(largest);
    // Counts the failures as well, so an answer read only in part would not pass for a whole one.
    EXPECT_EQ(std::get<RemovalFailures>(largest->value).size(), most);
    EXPECT_FALSE(decodeReply(answerOf(most + 1), HelperOperation::removeItems));
}

// A frame's worth of tiny items, each run of them short enough, is refused while it is read,
// before the message built from it grows to many times the frame's size.
TEST(HelperMessage, AFrameOfCountlessTinyItemsIsRefusedWithinAFewMegabytes) {
    constexpr std::size_t fewMegabytes = 4u << 20;
    for (const auto& frame : lumora::testing::HostileFrames::all(HelperFrame::maximumSize)) {
        // The frame must nearly fill the cap, or the memory bound would be easy to keep, and must
        // not exceed it, or no reader would hand it over.
        ASSERT_GT(frame.json.size(), HelperFrame::maximumSize - 64) << frame.what;
        ASSERT_LE(frame.json.size(), HelperFrame::maximumSize) << frame.what;
        {
            // The block ends this meter before the answer is built, so each decoding is measured
            // by itself.
            lumora::testing::AllocationMeter meter;
            EXPECT_FALSE(decodeRequest(frame.json)) << frame.what;
            EXPECT_LT(meter.peakBeyondStart(), fewMegabytes) << frame.what << " as a request";
        }
        // The same items as an answer: {"id":1,"reply":{...}}.
        std::string answer =
            R"({"id":1,"reply":)" + frame.json.substr(frame.json.find("\"args\":") + 7);
        // Started after the answer's text is built, which would otherwise count towards the peak.
        lumora::testing::AllocationMeter meter;
        EXPECT_FALSE(decodeReply(answer, HelperOperation::removeItems)) << frame.what;
        EXPECT_LT(meter.peakBeyondStart(), fewMegabytes) << frame.what << " as an answer";
    }
}

// A path no system call could take names nothing: the request holding one is refused as it is
// decoded, and is never sent.
TEST(HelperMessage, APathTheKernelWouldNotTakeIsRefused) {
    // The kernel's usual limit for one name. It is not the limit of these messages, which is
    // path::longestName: the 300-byte name below is longer than this and is still taken.
    const std::string name(NAME_MAX, 'n');
    // The longest path, every byte of it but the separators one the encoding escapes.
    std::string longest = "/";
    while (longest.size() + NAME_MAX + 1 < PATH_MAX) longest += std::string(NAME_MAX, '\x01') + "/";
    // Fills up to PATH_MAX - 1 bytes, leaving room for the terminating NUL. With Linux's limits of
    // 4096 and 255, the loop stops at 3841 bytes after fifteen full names, and this adds a last
    // name of 254, for 4095 in all.
    longest += std::string(PATH_MAX - 1 - longest.size(), '\x01');
    struct Case {
        const char* what;
        std::string path;
        // Whether the path is accepted, by the encoder and the decoder alike.
        bool taken;
    } cases[] = {
        {"a name of NAME_MAX bytes", "/a/" + name, true},
        // As exFAT, NTFS and FUSE file systems hold.
        {"a name of 150 Cyrillic letters, 300 bytes", "/media/u/stick/" + repeatedName("ж", 150),
         true},
        {"a name of the longest length",
         "/a/" + std::string(lumora::platform::path::longestName, 'n'), true},
        {"a name one byte longer",
         "/a/" + std::string(lumora::platform::path::longestName + 1, 'n'), false},
        {"PATH_MAX - 1 bytes, each escaped", longest, true},
        {"PATH_MAX bytes", longest + "x", false},
        {"a megabyte", "/" + std::string(1'040'000, 'a'), false},
        {"a megabyte of short names", repeatedName("/abc", 260'000), false},
    };
    for (const Case& c : cases) {
        // The two operations carry a path in different places, one in a list and one in a single
        // field, and both must apply the same limits.
        for (HelperOperation op : {HelperOperation::removeItems, HelperOperation::setLaunchJob}) {
            HelperRequest request;
            request.op = op;
            if (op == HelperOperation::removeItems) {
                // A good path comes first, so one bad path anywhere in the list must refuse the
                // whole request. Both paths have an identity, so that a mismatch in number is not
                // what refuses it.
                request.paths = {"/b", c.path};
                request.listed = {someItem(), someItem()};
            } else {
                request.label = "l";
                request.plistPath = c.path;
                request.enabled = true;
            }
            std::optional<std::string> json = encodeRequest(request);
            EXPECT_EQ(json.has_value(), c.taken) << c.what;
            // As a peer that does not check would send it.
            nlohmann::json args =
                op == HelperOperation::removeItems
                    ? nlohmann::json{{"paths", {"/b", c.path}},
                                     {"toTrash", false},
                                     {"listed", nlohmann::json::parse("[" + someItemJson + "," +
                                                                      someItemJson + "]")}}
                    : nlohmann::json{{"label", "l"}, {"plistPath", c.path}, {"enabled", true}};
            // Built without encodeRequest, which would refuse the bad paths itself and leave the
            // decoder's own check untested.
            nlohmann::json message = {{"id", 1}, {"op", std::string(selector(op))}, {"args", args}};
            EXPECT_EQ(decodeRequest(message.dump()).has_value(), c.taken)
                << c.what << " " << selector(op);
        }
    }
}

// A token of a whole frame (a string, a key, a number) is refused before it is parsed, which
// would gather it whole and copy it over and over.
TEST(HelperMessage, AFrameLongTokenIsRefusedBeforeItIsRead) {
    // Pads between `head` and `end` with `c` to exactly maximumSize bytes. The two must be shorter
    // than that together, or the unsigned subtraction wraps around.
    auto filled = [](const std::string& head, const std::string& end, char c) {
        return head + std::string(HelperFrame::maximumSize - head.size() - end.size(), c) + end;
    };
    struct {
        const char* what;
        std::string json;
    } frames[] = {
        {"one long string",
         filled(R"({"id":1,"op":"versionWithReply:","args":{"a":")", "\"}}", 'x')},
        {"one long key", filled(R"({"id":1,"op":"versionWithReply:","args":{")", "\":1}}", 'k')},
        {"one long string of escaped quotes",
         R"({"id":1,"op":"versionWithReply:","args":{"a":")" +
             repeatedName("\\\"", (HelperFrame::maximumSize - 50) / 2) + "\"}}"},
        {"one long number", filled(R"({"id":1,"op":"versionWithReply:","args":{"a":)", "}}", '7')},
        {"one long path",
         filled(
             R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"toTrash":false,"paths":["/)",
             "\"]}}", 'p')},
    };
    // The row of escaped quotes is there for a scan that takes every quote for a string's end: it
    // would see many short tokens where there is one long one.
    for (const auto& frame : frames) {
        // The other rows fill the cap exactly. The escaped quotes come in pairs of two bytes, at
        // most maximumSize - 50 of them beside 49 bytes of head and end, so that row falls a
        // little short.
        ASSERT_GT(frame.json.size(), HelperFrame::maximumSize - 64) << frame.what;
        ASSERT_LE(frame.json.size(), HelperFrame::maximumSize) << frame.what;
        lumora::testing::AllocationMeter meter;
        EXPECT_FALSE(decodeRequest(frame.json)) << frame.what;
        // A small fraction of the frame: gathering the token even once would already exceed it.
        EXPECT_LT(meter.peakBeyondStart(), 64u * 1024) << frame.what;
    }
}

// A removal's failures carry their kinds beside their texts; an older helper's answer, without
// them, still reads, every failure of no known kind.
TEST(HelperMessage, ARemovalAnswerCarriesEachFailuresKind) {
    using Kind = RemovalFailureKind;
    // One failure of each kind listed below. A kind added to the enumeration has to be added to
    // the list as well, or its letter goes untested.
    RemovalFailures every;
    const Kind kinds[] = {
        Kind::gone,          Kind::noPermission,  Kind::inUse,      Kind::readOnly,
        Kind::protectedPath, Kind::notAllowed,    Kind::changed,    Kind::noTrash,
        Kind::notReadable,   Kind::nameTooLong,   Kind::noSpace,    Kind::diskError,
        Kind::unreachable,   Kind::tooManyToName, Kind::helperBusy, Kind::systemError,
        Kind::trashBusy,     Kind::nameRefused,   Kind::other};
    // The enumerator's number gives each failure its own path. Paths sort as text, "/10" before
    // "/2", so the letters are not written in the enumeration's order and a pairing by that order
    // would fail.
    for (Kind kind : kinds) every["/" + std::to_string(static_cast<int>(kind))] = {"text", kind};
    for (HelperOperation op : {HelperOperation::removeItems, HelperOperation::removeChosenItems}) {
        std::optional<std::string> json = encodeReply({3, every});
        ASSERT_TRUE(json);
        EXPECT_EQ(decodeReply(*json, op), (HelperReply{3, every})) << *json;
    }
    // The failures are given with "/b" first, yet the text has "/a" first. The letters follow the
    // paths: `s` for the protected "/a", `u` for "/b" in use.
    EXPECT_EQ(
        encodeReply({4, RemovalFailures{{"/b", {"busy", Kind::inUse}},
                                        {"/a", {"Path is not allowed", Kind::protectedPath}}}}),
        R"({"id":4,"kinds":"su","reply":{"/a":"Path is not allowed","/b":"busy"}})");

    struct {
        const char* what;
        const char* json;
        // What the answer decodes to, or none where it is refused. A letter that is not known is
        // tolerated, but the number of letters must equal the number of failures, since position
        // alone ties them together.
        std::optional<RemovalFailures> read;
    } cases[] = {
        {"an older helper's answer", R"({"id":1,"reply":{"/a":"x","/b":"y"}})",
         RemovalFailures{{"/a", "x"}, {"/b", "y"}}},
        {"kinds in the byte order of the paths",
         R"({"kinds":"gp","id":1,"reply":{"/b":"y","/a":"x"}})",
         RemovalFailures{{"/a", {"x", Kind::gone}}, {"/b", {"y", Kind::noPermission}}}},
        {"a kind this build does not know", R"({"id":1,"reply":{"/a":"x"},"kinds":"z"})",
         RemovalFailures{{"/a", "x"}}},
        {"no failures", R"({"id":1,"reply":{},"kinds":""})", RemovalFailures{}},
        {"a kind too few", R"({"id":1,"reply":{"/a":"x","/b":"y"},"kinds":"g"})", std::nullopt},
        {"a kind too many", R"({"id":1,"reply":{"/a":"x"},"kinds":"gg"})", std::nullopt},
        {"kinds that are no text", R"({"id":1,"reply":{"/a":"x"},"kinds":["g"]})", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<HelperReply> reply = decodeReply(c.json, HelperOperation::removeItems);
        EXPECT_EQ(reply.has_value(), c.read.has_value()) << c.what;
        // Both are tested so that a wrong refusal is reported by the check above instead of
        // reading an empty optional.
        if (reply && c.read) {
            EXPECT_EQ(reply->value, HelperReplyValue(*c.read)) << c.what;
        }
    }
    // Only a removal's answer has kinds.
    EXPECT_FALSE(decodeReply(R"({"id":1,"reply":null,"kinds":""})", HelperOperation::setLaunchJob));
}

// A removal carries what was listed at each of its paths, and an unload what was listed as its
// property list: the helper removes only that. A request without it, or with null in an
// identity's place, is refused as malformed, before anyone is asked; every identity is whole and
// of its types.
TEST(HelperMessage, ARequestCarriesWhatWasListedAtItsPaths) {
    using lumora::platform::ItemIdentity;
    ItemIdentity file;
    file.device = 2049;
    file.inode = 131;
    file.kind = ItemIdentity::Kind::file;
    file.size = 4096;
    // The ends of each range. Numbers this large would be rounded if they passed through a double,
    // so the round trip proves that they stay integers.
    ItemIdentity largest;
    largest.device = ~dev_t{0};
    largest.inode = ~ino_t{0};
    largest.kind = ItemIdentity::Kind::folder;
    largest.size = INT64_MAX;
    largest.bornSeconds = -1;  // made before 1970, as a restored file may say
    // The highest value allowed; the table below has 1000000000 refused.
    largest.bornNanoseconds = 999'999'999;

    HelperRequest removal;
    removal.op = HelperOperation::removeChosenItems;
    removal.paths = {"/a", "/b", "/c"};
    // Matched to the paths by position. Two paths may have equal identities.
    removal.listed = {file, file, largest};
    HelperRequest unload;
    unload.op = HelperOperation::unloadLaunchDaemon;
    unload.label = "com.example.job";
    unload.plistPath = "/Library/LaunchDaemons/com.example.job.plist";
    // An unload names one property list, so it takes exactly one identity.
    unload.listed = {file};
    for (const HelperRequest& r : {removal, unload}) {
        std::optional<std::string> json = encodeRequest(r);
        ASSERT_TRUE(json) << selector(r.op);
        EXPECT_EQ(decodeRequest(*json), r) << *json;
    }
    // What was listed must match what the request names, an identity for every item.
    HelperRequest unmatched = removal;
    // Two identities for three paths.
    unmatched.listed.pop_back();
    EXPECT_FALSE(encodeRequest(unmatched));
    // The number is right again, but the middle path has no identity.
    unmatched.listed = {file, std::nullopt, largest};
    EXPECT_FALSE(encodeRequest(unmatched));
    unmatched.listed.clear();
    EXPECT_FALSE(encodeRequest(unmatched));
    unmatched = unload;
    unmatched.listed.clear();
    EXPECT_FALSE(encodeRequest(unmatched));
    unmatched.listed = {std::nullopt};
    EXPECT_FALSE(encodeRequest(unmatched));
    // The label and the path remain from the unload; setLaunchJob takes no identity, so a real one
    // is refused too.
    unmatched.op = HelperOperation::setLaunchJob;
    unmatched.listed = {file};
    EXPECT_FALSE(encodeRequest(unmatched));

    const std::string head = R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":)";
    // The same values as `file`, so that the unchanged text decodes to it.
    const std::string identity = R"({"device":2049,"inode":131,"kind":"file","size":4096})";
    // Names a single path, so exactly one identity is due in `listed`.
    auto withListed = [&](const std::string& listed) {
        return head + R"({"paths":["/a"],"toTrash":false,"listed":)" + listed + "}}";
    };
    ItemIdentity born = file;
    born.bornSeconds = 1'700'000'000;
    born.bornNanoseconds = 5;
    // Changes the first occurrence of `from` in the identity and wraps the result in an array.
    // `from` must occur, or replace throws. Replacing "}" adds members at the end: the identity
    // has just one closing brace.
    auto withIdentity = [&](const std::string& from, const std::string& to) {
        std::string changed = identity;
        changed.replace(changed.find(from), from.size(), to);
        return withListed("[" + changed + "]");
    };
    // The refused size, 9223372036854775808, is one more than INT64_MAX, the size that round-trips
    // above.
    struct {
        const char* what;
        std::string json;
        std::optional<ListedItems> read;  // none: refused
    } cases[] = {
        {"no identities", head + R"({"paths":["/a"],"toTrash":false}})", std::nullopt},
        {"an identity", withListed("[" + identity + "]"), ListedItems{file}},
        {"null in an identity's place", withListed("[null]"), std::nullopt},
        {"fewer than the paths", withListed("[]"), std::nullopt},
        {"more than the paths", withListed("[null,null]"), std::nullopt},
        {"no array", withListed(identity), std::nullopt},
        {"an identity of no object", withListed("[true]"), std::nullopt},
        {"a device as a text", withIdentity("2049", "\"2049\""), std::nullopt},
        {"a negative inode", withIdentity("131", "-131"), std::nullopt},
        {"a fractional size", withIdentity("4096", "4096.5"), std::nullopt},
        {"a size beyond any file's", withIdentity("4096", "9223372036854775808"), std::nullopt},
        {"an unknown kind", withIdentity("\"file\"", "\"pipe\""), std::nullopt},
        {"a member missing", withIdentity(R"("inode":131,)", ""), std::nullopt},
        {"an unknown member", withIdentity(R"("size")", R"("colour":1,"size")"), std::nullopt},
        {"nested deeper", withIdentity("4096", "[4096]"), std::nullopt},
        {"a birth time", withIdentity("}", R"(,"born":1700000000,"bornNanoseconds":5})"),
         ListedItems{born}},
        {"nanoseconds beyond a second",
         withIdentity("}", R"(,"born":1,"bornNanoseconds":1000000000})"), std::nullopt},
        {"a birth time as a text", withIdentity("}", R"(,"born":"1"})"), std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<HelperRequest> request = decodeRequest(c.json);
        EXPECT_EQ(request.has_value(), c.read.has_value()) << c.what;
        if (request && c.read) {
            EXPECT_EQ(request->listed, *c.read) << c.what;
        }
    }
    // Only a removal and an unload take it; an unload's is one identity.
    const std::string unloadHead =
        R"({"id":1,"op":"unloadLaunchDaemonWithLabel:plistPath:toTrash:reply:","args":{"label":"l","plistPath":"/p","toTrash":false,"listed":)";
    // An unload writes its identity as a bare object, not in an array, yet it is read into the
    // same list as a removal's, with one element.
    EXPECT_EQ(decodeRequest(unloadHead + identity + "}}")->listed, ListedItems{file});
    EXPECT_FALSE(decodeRequest(unloadHead + "[" + identity + "]}}"));
    EXPECT_FALSE(decodeRequest(unloadHead + "null}}"));
    EXPECT_FALSE(decodeRequest(
        R"({"id":1,"op":"unloadLaunchDaemonWithLabel:plistPath:toTrash:reply:","args":{"label":"l","plistPath":"/p","toTrash":false}})"));
    // Even an empty list is refused where the operation takes none.
    EXPECT_FALSE(decodeRequest(
        R"({"id":1,"op":"setMotionSensorWithEnabled:reply:","args":{"enabled":true,"listed":[]}})"));
}

// Each operation fixes one type for its reply: true or false for the motion sensor, a text for the
// version, an object of texts for a removal, and a text or null for a launch job. The 0 given for
// the last shows that a number does not pass for null.
TEST(HelperMessage, ReplyMustHaveTheOperationsType) {
    struct {
        const char* json;
        HelperOperation op;
    } refused[] = {
        {R"({"id":1,"reply":"1.6"})", HelperOperation::setMotionSensor},
        {R"({"id":1,"reply":true})", HelperOperation::version},
        {R"({"id":1,"reply":{"/a":1}})", HelperOperation::removeItems},
        {R"({"id":1,"reply":0})", HelperOperation::setLaunchJob},
        {R"({"id":1})", HelperOperation::version},
        {R"({"reply":"1.6"})", HelperOperation::version},
        {R"({"id":1,"reply":"1\u0000.6"})", HelperOperation::version},
    };
    for (const auto& c : refused) EXPECT_FALSE(decodeReply(c.json, c.op)) << c.json;
    // The encoder holds to the same rule as the decoder: a text with a NUL in it is not sent
    // either.
    EXPECT_FALSE(encodeReply({1, ErrorText{"a\0b"s}}));
}

}  // namespace
