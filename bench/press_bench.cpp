// One whole Calculate press of the calculator model as the dialog makes it, with the panel of
// parts to buy, the same presses as calculate_bench's, timed by the program's own clock: the same
// source runs natively and in WebAssembly under node, and scripts/bench web divides the two.
// Prints the median time of one press over samples of many.
//
//   press_bench [SAMPLES]
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "calculate_inputs.h"
#include "median.h"
#include "solver/calculator.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the presses leave, read so that none of their work can be left out.
volatile std::size_t g_sink = 0;

// Presses Calculate count times over the inputs in turn and reads what the dialog reads after
// each, as BM_Calculate does; returns the time in nanoseconds.
double Press(Calculator& c, long count) {
    const Clock::time_point start = Clock::now();
    std::size_t i = 0;
    std::size_t seen = 0;
    for (long n = 0; n < count; ++n) {
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            c.Edit(kFields[f], kInputs[i][f]);
        }
        c.Calculate();
        for (Field f : kFields) {
            seen += c.Readout(f).size();
        }
        seen += c.Status().size();
        seen += c.Parts().size();
        for (const PartsLine& line : c.PartsLines()) {
            seen += line.bands.count;
        }
        i = (i + 1) % kInputs.size();
    }
    g_sink = g_sink + seen;
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int samples = 20;
    if (argc > 1) {
        std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), samples);
    }
    Calculator c;
    // Enough presses for a sample of at least 50 ms, so the clock's grain does not count.
    long count = 1000;
    while (Press(c, count) < 50e6) {
        count *= 2;
    }
    std::vector<double> perPress;
    for (int s = 0; s < samples; ++s) {
        perPress.push_back(Press(c, count) / static_cast<double>(count));
    }
    std::printf("Calculate press %.1f ns, median of %d samples of %ld presses\n", Median(perPress),
                samples, count);
    return 0;
}
