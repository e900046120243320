// Reads a long recording of pointer moves, as a session of hours leaves one: the time taken and the peak resident
// memory of the process next to the file's size.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/replay/ReplayReader.h"
#include "host/replay/ReplayWriter.h"

namespace {

constexpr int framesWritten = 3'000'000;  // about 120 MiB: a pointer move in every frame

std::filesystem::path writeLongRecording() {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("replay_read_bench." + std::to_string(getpid()) + ".replay");
    host::ReplayWriter writer(file, {});
    for (int frame = 0; frame < framesWritten; ++frame) {
        const float x = 100.0f + static_cast<float>(frame % 800) * 1.25f;
        writer.write({1.0f / 60.0f, {host::InputEvent{host::InputEvent::Type::PointerMove, {x, 710.25f}, {}}}});
    }
    writer.finish();
    return file;
}

double peakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ReadLongRecording(benchmark::State& state) {
    const std::filesystem::path file = writeLongRecording();
    const double before = peakResidentMebibytes();
    for (auto _ : state) benchmark::DoNotOptimize(host::ReplayReader::read(file).frames.size());
    state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
    state.counters["peak_rss_MiB"] = peakResidentMebibytes();
    state.counters["peak_rss_before_MiB"] = before;
    std::filesystem::remove(file);
}

}  // namespace

BENCHMARK(BM_ReadLongRecording)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
