#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// Where the program finds its catalogues: under the prefix's share/locale of
// the installed tree, found from the program's own place as the launcher
// finds it; in a build tree, in the build's locale folder.
std::vector<std::filesystem::path> LocaleFolders();

// Makes the language the program's: the catalogue of the lesson and of the
// command line, and Qt's default locale, which the program's accessibility
// reports to screen readers. False when its catalogue cannot be read; the
// program then stays in Czech.
bool SpeakLanguage(std::string_view language);
