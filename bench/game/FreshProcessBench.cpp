// The launch and the first page visits as a player meets them: every run is the game started anew in a
// process of its own (bench_game_fresh_run, FreshRun.cpp), so program compilation, the driver's state,
// first uploads and the allocator all start cold. Goals: launch to the home screen at most 300 ms, no
// launch frame over 100 ms, no frame over 33 ms while a game opens or a page is first visited.
//
// The argument is the number of fresh processes (at least 5); each figure is their median (counters
// named as FreshRun.cpp prints them), with the machine's load average before and after (load_before,
// load_after), since on a shared machine a frame's wall time follows the load.
//   build/release/bench/game/bench_game_fresh
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

double loadAverage() {
    std::ifstream file("/proc/loadavg");
    double load = 0;
    file >> load;
    return load;
}

// Runs the fresh-run program once and reads its line of figures; empty when it failed.
std::map<std::string, double> freshRun() {
    std::map<std::string, double> figures;
    FILE* child = popen(FRESH_RUN_PROGRAM, "r");
    if (!child) return figures;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, child) != nullptr;
    if (pclose(child) != 0 || !read) return {};
    std::istringstream fields(line);
    std::string field;
    while (fields >> field) {
        const std::size_t equals = field.find('=');
        if (equals != std::string::npos)
            figures[field.substr(0, equals)] = std::stod(field.substr(equals + 1));
    }
    return figures;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_FreshProcess(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["load_before"] = loadAverage();
        std::map<std::string, std::vector<double>> runs;
        for (int i = 0; i < state.range(0); ++i) {
            const std::map<std::string, double> figures = freshRun();
            if (figures.empty()) {
                state.SkipWithError("a fresh run failed (see its error above)");
                return;
            }
            for (const auto& [name, value] : figures) runs[name].push_back(value);
        }
        for (const auto& [name, values] : runs) state.counters[name] = median(values);
        state.counters["load_after"] = loadAverage();
    }
}
BENCHMARK(BM_FreshProcess)->Arg(5)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
