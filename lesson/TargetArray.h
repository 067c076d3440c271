#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace lesson {

inline constexpr int TargetCount = 7;

// Targets are numbered 1 to 7 everywhere in the lesson; this array is too,
// so no caller ever shifts an index by one.
template <typename T>
class TargetArray {
public:
    T& operator[](int index) { return m_items[slot(index)]; }
    const T& operator[](int index) const { return m_items[slot(index)]; }

    bool operator==(const TargetArray&) const = default;

private:
    static std::size_t slot(int index)
    {
        if (index < 1 || index > TargetCount)
            throw std::out_of_range("target index " + std::to_string(index) + " is outside 1..7");
        return static_cast<std::size_t>(index - 1);
    }

    std::array<T, TargetCount> m_items {};
};

}
