#pragma once

#include <QString>

#include <cstdio>

// What the program itself writes on the terminal. The lesson speaks Czech;
// these lines are also kept in English for a terminal set to English, as
// gettext would choose a catalogue.
enum class TerminalText {
    Help,               // %1 the program's name
    UnknownOption,      // %1 the program's name, %2 the option as typed
    MissingValue,       // %1 the program's name, %2 the option as typed
    UnexpectedArgument, // %1 the program's name, %2 the argument as typed
    NoDisplay,          // %1 the program's name
    DisplayNotOpened,   // %1 the program's name, %2 the display's name
    BadZoom,            // %1 the program's name, %2 the option, %3 the value as typed
};

// The text in the language the environment asks for: LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG read in gettext's order. Czech unless English comes
// first; the C locale ignores LANGUAGE, as gettext does.
QString Tr(TerminalText text);

// The command's name as typed, not the full path of the program that the
// launcher runs.
QString CommandName(int argc, char* argv[]);

// Writes the text as it is, in UTF-8.
void Print(std::FILE* stream, const QString& text);
