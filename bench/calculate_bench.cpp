// One whole Calculate press of the calculator model (four readings, the deciding pair, the solve,
// two six-digit writings, four readouts and the status) against the floor it is built on: four
// std::from_chars, two six-digit and four shortest std::to_chars calls on the same values,
// measured in the same run. Goal: the press costs at most three times the floor. The same presses
// with the panel of parts to buy, which the dialog shows after each, are timed beside them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "calculate_inputs.h"
#include "solver/calculator.h"

namespace {

std::array<std::array<std::string, 4>, 3> NarrowInputs() {
    std::array<std::array<std::string, 4>, 3> narrow;
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        for (std::size_t f = 0; f < 4; ++f) {
            narrow[i][f] = std::string(kInputs[i][f].begin(), kInputs[i][f].end());
        }
    }
    return narrow;
}

// One press of the inputs in turn, and what a dialog reads of it after: the readouts, the status
// and, where asked, the panel of parts to buy.
void Press(benchmark::State& state, bool panel) {
    std::size_t i = 0;
    Calculator c;
    for (auto _ : state) {
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            c.Edit(kFields[f], kInputs[i][f]);
        }
        c.Calculate();
        for (Field f : kFields) {
            benchmark::DoNotOptimize(c.Readout(f).data());
        }
        benchmark::DoNotOptimize(c.Status().data());
        if (panel) {
            benchmark::DoNotOptimize(c.Parts().data());
        }
        i = (i + 1) % kInputs.size();
    }
}

void BM_Calculate(benchmark::State& state) {
    Press(state, false);
}

void BM_CalculateWithParts(benchmark::State& state) {
    Press(state, true);
}

// What the floor writes: the values the four fields stand for once the press is done, the two
// results first, as the press itself writes them.
struct Pressed {
    std::array<float, kFieldCount> values;
};

std::array<Pressed, 3> PressedValues() {
    std::array<Pressed, 3> pressed{};
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        Calculator c;
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            c.Edit(kFields[f], kInputs[i][f]);
        }
        c.Calculate();
        std::size_t results = 0;
        std::size_t typed = 2;
        for (Field f : kFields) {
            // Readouts read back as the very values they show.
            pressed[i].values[c.IsResult(f) ? results++ : typed++] =
                ParseQuantity(c.Readout(f), DecimalMark::Point());
        }
    }
    return pressed;
}

void BM_FromCharsToCharsFloor(benchmark::State& state) {
    const auto narrow = NarrowInputs();
    const auto pressed = PressedValues();
    std::size_t i = 0;
    for (auto _ : state) {
        std::array<float, 4> read{};
        for (std::size_t f = 0; f < 4; ++f) {
            const std::string& t = narrow[i][f];
            std::from_chars(t.data(), t.data() + t.size(), read[f]);
        }
        benchmark::DoNotOptimize(read);
        const std::array<float, 4>& values = pressed[i].values;
        std::array<std::array<char, 32>, 2> out;
        std::array<std::array<char, 32>, 4> shortest;
        for (std::size_t f = 0; f < 2; ++f) {
            auto r = std::to_chars(out[f].data(), out[f].data() + out[f].size(), values[f],
                                   std::chars_format::scientific, 5);
            benchmark::DoNotOptimize(r.ptr);
        }
        for (std::size_t f = 0; f < 4; ++f) {
            auto s = std::to_chars(shortest[f].data(), shortest[f].data() + shortest[f].size(),
                                   values[f], std::chars_format::scientific);
            benchmark::DoNotOptimize(s.ptr);
        }
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(shortest);
        i = (i + 1) % kInputs.size();
    }
}

BENCHMARK(BM_Calculate);
BENCHMARK(BM_CalculateWithParts);
BENCHMARK(BM_FromCharsToCharsFloor);

// Keeps each benchmark's median time per iteration over its repetitions, so that the ratio can
// be printed after the run. The repetitions are interleaved at random, so the machine's noise
// falls on both alike.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // A run without repetitions has no aggregates; its one time stands for the median.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single) {
                medians_[run.run_name.function_name] = {run.GetAdjustedCPUTime(),
                                                        std::max<long>(run.repetitions, 1)};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const Median calculate = medians_["BM_Calculate"];
        const Median floor = medians_["BM_FromCharsToCharsFloor"];
        if (calculate.ns > 0 && floor.ns > 0) {
            std::printf(
                "Calculate %.0f ns / from_chars+to_chars floor %.0f ns: %.2f, medians of %ld "
                "repetitions (goal: at most 3.00)\n",
                calculate.ns, floor.ns, calculate.ns / floor.ns, calculate.repetitions);
        }
        if (const Median parts = medians_["BM_CalculateWithParts"]; parts.ns > 0 && floor.ns > 0) {
            std::printf("with the panel of parts to buy %.0f ns: %.2f\n", parts.ns,
                        parts.ns / floor.ns);
        }
    }

private:
    struct Median {
        double ns = 0;
        long repetitions = 0;
    };
    std::map<std::string, Median> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
