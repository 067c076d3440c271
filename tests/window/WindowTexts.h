#pragma once

#include "ExpectedTexts.h"

#include <QString>
#include <QStringList>

// The verdicts as the window shows them: the lesson's texts written out on
// their own (tests/texts/expected.json), a memo's lines joined.
namespace expected::window {

inline const QString Warning = QString::fromUtf8(expected::Warning.data(), qsizetype(expected::Warning.size()));

inline QString Joined(const std::vector<std::string>& lines)
{
    QStringList joined;
    for (const std::string& line : lines)
        joined << QString::fromStdString(line);
    return joined.join(QLatin1Char('\n'));
}

inline QString FirstPraise(int max) { return Joined(expected::FirstPraise(std::to_string(max))); }
inline QString SecondPraise(int max) { return Joined(expected::SecondPraise(std::to_string(max))); }

}
