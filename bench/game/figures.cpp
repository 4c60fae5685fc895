/*
 * Turns raw measurements into verdicts: samples are reduced to percentiles, clock readings to
 * differences, and a figure with its target to one aligned line of print.
 */
#include "figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace tolvo::bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void PrintLine(std::string_view verdict, std::string_view what, double figure, std::string_view unit,
               std::string_view target, std::string_view note) {
    // Keeps about three digits in view: 4.56, 45.6, 456.
    const int decimals = std::abs(figure) < 10 ? 2 : std::abs(figure) < 100 ? 1 : 0;
    fmt::print("{:<7}{:<44}{:>8.{}f} {:<4}{:<16}{}\n", verdict, what, figure, decimals, unit, target, note);
    // Shows the line at once even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

}  // namespace

double Samples::Percentile(double percent) const {
    if (values.empty()) return 0;
    // Sorts a copy, which leaves the series itself as it was and lets the method be const.
    std::vector<float> sorted = values;
    std::ranges::sort(sorted);
    // The nearest rank, so the result is a value that was measured: of 10 values, 95 % takes the
    // 10th and 50 % the 5th. The lower bound of 1 lets 0 % take the smallest; a percentage above
    // 100 would read past the end.
    return sorted[static_cast<std::size_t>(std::max(1.0, std::ceil(Count() * percent / 100))) - 1];
}

// The monotonic clock does not jump when the system's time is set.
Stopwatch::Stopwatch()
    : startElapsed(Milliseconds(CLOCK_MONOTONIC)), startProcessor(Milliseconds(CLOCK_PROCESS_CPUTIME_ID)) {}

double Stopwatch::Elapsed() const {
    return Milliseconds(CLOCK_MONOTONIC) - startElapsed;
}

double Stopwatch::Processor() const {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - startProcessor;
}

bool AtMost(std::string_view what, double figure, double target, std::string_view unit, std::string_view note) {
    PrintLine(figure <= target ? "met" : "MISSED", what, figure, unit, fmt::format("at most {}", target), note);
    return figure <= target;
}

bool AtLeast(std::string_view what, double figure, double target, std::string_view unit, std::string_view note) {
    PrintLine(figure >= target ? "met" : "MISSED", what, figure, unit, fmt::format("at least {}", target), note);
    return figure >= target;
}

void Mention(std::string_view what, double figure, std::string_view unit, std::string_view note) {
    PrintLine("", what, figure, unit, "", note);
}

}  // namespace tolvo::bench
