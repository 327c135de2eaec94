// Fuzz target of the helper's frame reader and message decoder (libFuzzer); `make fuzz` builds
// and runs it with the seeds in corpus/helper_message_fuzz/ (byte streams of framed requests).
//
// The input is what a peer writes to the helper's socket. It is split into frames as the
// socket would deliver it (in pieces of a size taken from the first byte), and every payload
// is decoded as a request and as the reply of each operation. A request that decodes must
// encode again and decode to the same request; any crash or sanitizer report is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "helper-protocol/HelperFrame.h"
#include "helper-protocol/HelperMessage.h"

using namespace lumora::helper_protocol;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::size_t piece = data[0] % 64 + 1;
    std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    HelperFrame::Reader reader;
    std::string payload;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        reader.append(stream.substr(at, piece));
        HelperFrame::Reader::Status status;
        while ((status = reader.next(payload)) == HelperFrame::Reader::Status::frame) {
            if (std::optional<HelperRequest> request = decodeRequest(payload)) {
                std::optional<std::string> again = encodeRequest(*request);
                if (!again || decodeRequest(*again) != request) {
                    std::fprintf(stderr, "a request reads differently after encoding\n");
                    std::abort();
                }
            }
            for (int op = 0; op < helperOperationCount; ++op)
                (void)decodeReply(payload, static_cast<HelperOperation>(op));
        }
        if (status == HelperFrame::Reader::Status::oversized) break;
    }
    return 0;
}
