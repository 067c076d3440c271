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

// How a figure is set beside a reference's.
enum class Beside { Ratio, Difference };

struct Reference {
    std::string Name;
    const Samples* Figures = nullptr;
};

// Prints "name: <median> <unit> (min ..., median ..., max ...; n what)" and, for
// each reference, the same and the ratio or difference of the medians.
void PrintFigure(const std::string& name, const Samples& samples, const std::string& unit, int decimals,
    const std::string& what, const std::vector<Reference>& references = {}, Beside beside = Beside::Ratio);
