// Folder measurements arriving one by one as they finish: the storage browser asks for the
// sizes of a folder's subfolders and shows each as soon as it is known.
//
// The stream starts at once. At most `width` folders are measured at the same time, each on
// the browse lane; they start in the order given and the next starts when one ends. Results
// are buffered without bound until `next` takes them, in order of completion. `cancel`, or
// destroying the stream, stops the running walks through their lanes' flags and starts no
// more; from then on `next` answers none, and nothing measured afterwards is kept. The
// destructor waits for the running walks to return.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/CancellationFlag.h"
#include "engine/walk/DiskMeasurement.h"

namespace lumora::engine {

class DiskMeasurementStream {
  public:
    // Measures one folder; none when the walk could not start or was cancelled.
    using Walker = std::function<std::optional<DiskMeasurement>(const std::string& path, int depth,
                                                                const CancellationFlag& cancel)>;

    // FastWalker::measure, its subfolders spread over the browse lane.
    static Walker fastWalker();

    DiskMeasurementStream(std::vector<std::string> paths, int depth, int width, Walker walker);
    ~DiskMeasurementStream();
    DiskMeasurementStream(const DiskMeasurementStream&) = delete;
    DiskMeasurementStream& operator=(const DiskMeasurementStream&) = delete;

    // Blocks until a measurement is ready or the stream has ended; none once it has ended.
    std::optional<DiskMeasurement> next();
    void cancel();

  private:
    void measureInTurn();

    const std::vector<std::string> paths_;
    const int depth_;
    const Walker walker_;
    std::stop_source stop_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t nextPath_ = 0;
    int running_ = 0;
    bool cancelled_ = false;
    std::deque<DiskMeasurement> ready_;

    std::vector<std::thread> children_;  // last: they use everything above
};

}  // namespace lumora::engine
