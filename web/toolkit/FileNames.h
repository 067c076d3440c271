#pragma once

#include <string>
#include <vector>

// Bare file names as the page takes them: one a line.
inline std::string FileNameLines(const std::vector<std::string>& bareNames)
{
    std::string lines;
    for (const std::string& name : bareNames) {
        if (!lines.empty())
            lines += '\n';
        lines += name;
    }
    return lines;
}
