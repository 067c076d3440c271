#pragma once

#include "catalogue/Format.h"

// The animation fills its patterns as the catalogue's texts are filled.
namespace algorithm {
using catalogue::Argument;
using catalogue::CharacterCount;
using catalogue::Format;
using catalogue::PatternPart;
using catalogue::SplitPattern;
}
