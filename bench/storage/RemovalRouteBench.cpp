// The storage browser's removal route for one picked item, on the real file system: the cost a
// selection of many rows pays per row when the bar asks whether it can be deleted.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "helper-protocol/StorageRemovalPolicy.h"
#include "platform/FileProbe.h"

namespace {

namespace policy = lumora::helper_protocol::StorageRemovalPolicy;

void RouteInHome(benchmark::State& state) {
    const std::vector<std::string> guarded = {"/home/user/.local/share/lumora"};
    for (auto _ : state)
        benchmark::DoNotOptimize(policy::route("/home/user/Downloads/film.mkv",
                                               "/home/user/Downloads", "/home/user", guarded));
}
BENCHMARK(RouteInHome);

void RouteOutsideHome(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            policy::route("/opt/tool/cache.bin", "/opt/tool", "/home/user", {}));
}
BENCHMARK(RouteOutsideHome);

void MountTableRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lumora::platform::FileProbe::system().mounts());
}
BENCHMARK(MountTableRead);

}  // namespace

BENCHMARK_MAIN();
