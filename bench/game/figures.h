// Series of measurements, the clocks that they are taken with, and the lines that set a figure against its target.
#pragma once

#include <string_view>
#include <vector>

namespace tolvo::bench {

class Samples {
public:
    void Add(double value) { values.push_back(static_cast<float>(value)); }
    int Count() const { return static_cast<int>(values.size()); }
    // 0 while there are none.
    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }
    double Most() const { return Percentile(100); }

private:
    std::vector<float> values;
};

// Milliseconds since it was made.
class Stopwatch {
public:
    double Elapsed() const;
    // Summed over the threads of this process, so other work on the machine hardly shows in it.
    double Processor() const;

    Stopwatch();

private:
    double startElapsed;
    double startProcessor;
};

// Each prints a line and tells whether the target is met. `note` says where the figure was taken.
bool AtMost(std::string_view what, double figure, double target, std::string_view unit, std::string_view note = "");
bool AtLeast(std::string_view what, double figure, double target, std::string_view unit, std::string_view note = "");
// A figure that has no target.
void Mention(std::string_view what, double figure, std::string_view unit, std::string_view note = "");

}  // namespace tolvo::bench
