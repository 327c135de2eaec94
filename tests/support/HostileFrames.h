// Requests of one frame's worth of tiny items, each item legal on its own: empty objects or
// empty arrays nested as deep as a message may be, or empty strings, in runs as long as a
// removal's paths may be. Together they hold far more items than any legal request does.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lumora::testing::HostileFrames {

// Runs of `item` (with `keyed`, each under a key of its own) as "args" of a version request,
// filling at most `size` bytes.
inline std::string runsOf(const std::string& item, bool keyed, std::size_t size) {
    constexpr std::size_t run = 2000;
    std::string json = R"({"id":1,"op":"versionWithReply:","args":{)";
    const std::string end = "}}";
    for (std::size_t group = 0;; ++group) {
        std::string head =
            (group ? ",\"a" : "\"a") + std::to_string(group) + (keyed ? "\":{" : "\":[");
        if (json.size() + head.size() + 1 + end.size() > size) break;
        json += head;
        for (std::size_t i = 0; i < run; ++i) {
            std::string next =
                (i ? "," : "") + (keyed ? "\"b" + std::to_string(i) + "\":" + item : item);
            if (json.size() + next.size() + 1 + end.size() > size) break;
            json += next;
        }
        json += keyed ? "}" : "]";
    }
    return json + end;
}

struct Frame {
    const char* what;
    std::string json;
};

// The three kinds, each at most `size` bytes.
inline std::vector<Frame> all(std::size_t size) {
    return {{"nested empty objects", runsOf("{}", true, size)},
            {"nested empty arrays", runsOf("[]", false, size)},
            {"empty strings", runsOf("\"\"", false, size)}};
}

}  // namespace lumora::testing::HostileFrames
