// One whole Calculate computation (four readings, the solve, four writings) against the floor it
// is built on: four std::from_chars and four std::to_chars calls on the same texts, measured in
// the same run. Goal: the computation costs at most twice the floor.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "calculation.h"

namespace {

// Typical field contents: two typed values and two blanks, then a second press on the results.
const std::array<FieldTexts, 3> kInputs = {{
    {u"", u"12", u"4", u""},
    {u"", u"12.9", u"", u"0.75"},
    {u"33.33333", u"10.00000", u"3.00000", u"3.33333"},
}};

std::array<std::array<std::string, 4>, 3> NarrowInputs() {
    std::array<std::array<std::string, 4>, 3> narrow;
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        for (std::size_t f = 0; f < 4; ++f) {
            narrow[i][f] = std::string(kInputs[i][f].begin(), kInputs[i][f].end());
        }
    }
    return narrow;
}

void BM_Calculate(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        FieldTexts out = CalculateTexts(kInputs[i]);
        benchmark::DoNotOptimize(out);
        i = (i + 1) % kInputs.size();
    }
}

void BM_FromCharsToCharsFloor(benchmark::State& state) {
    const auto narrow = NarrowInputs();
    std::size_t i = 0;
    for (auto _ : state) {
        std::array<float, 4> values{};
        for (std::size_t f = 0; f < 4; ++f) {
            const std::string& t = narrow[i][f];
            std::from_chars(t.data(), t.data() + t.size(), values[f]);
        }
        std::array<std::array<char, 64>, 4> out;
        for (std::size_t f = 0; f < 4; ++f) {
            auto r = std::to_chars(out[f].data(), out[f].data() + out[f].size(),
                                   static_cast<double>(values[f]), std::chars_format::fixed, 5);
            benchmark::DoNotOptimize(r.ptr);
        }
        benchmark::DoNotOptimize(out);
        i = (i + 1) % kInputs.size();
    }
}

BENCHMARK(BM_Calculate);
BENCHMARK(BM_FromCharsToCharsFloor);

// Keeps each benchmark's time per iteration so the ratio can be printed after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double calculate = times_["BM_Calculate"];
        const double floor = times_["BM_FromCharsToCharsFloor"];
        if (calculate > 0 && floor > 0) {
            std::printf("Calculate / from_chars+to_chars floor: %.2f (goal: at most 2.00)\n",
                        calculate / floor);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
