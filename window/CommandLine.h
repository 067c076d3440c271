#pragma once

#include <optional>

// Answers --help and --version, passes over Qt's own options (the
// QApplication takes them), and refuses anything else, before any window
// exists, so that none of it needs a display. Returns the exit status when the
// program should end now, nothing when the lesson should start.
std::optional<int> HandleCommandLine(int argc, char* argv[]);
