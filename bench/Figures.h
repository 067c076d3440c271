#pragma once

#include <string>
#include <vector>

// Repeated measurements of one figure.
struct Samples {
    std::vector<double> Values;

    void Add(double value) { Values.push_back(value); }
    bool Empty() const { return Values.empty(); }
    double Min() const;
    double Median() const;
    double Max() const;
    // "1.0012 x (min 1.0008, median 1.0012, max 1.0020; 5 runs)"
    std::string Describe(const std::string& unit, int decimals, const std::string& what) const;
};

// How a figure is set beside the bare window's.
enum class Beside { Ratio, Difference };

// Prints "name: <median> <unit> (min ..., median ..., max ...; n what)" and, when
// given, the same for the bare window and the ratio or difference of the medians.
void PrintFigure(const std::string& name, const Samples& samples, const std::string& unit, int decimals,
    const std::string& what, const Samples* bare = nullptr, Beside beside = Beside::Ratio);
