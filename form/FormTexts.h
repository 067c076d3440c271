#pragma once

#include "catalogue/Catalogue.h"

#include <string_view>

// The window's own texts: its caption, the headings, the buttons' hints and
// the names that assistive technology reads. In Czech, as the catalogue keys
// them; the form shows them in the program's language.
namespace form::texts {

using catalogue::Czech;

inline constexpr std::string_view Caption = Czech("Hledání maxima");
inline constexpr std::string_view InstructionsHeading = Czech("Váš úkol:");
inline constexpr std::string_view CommentHeading = Czech("Komentář:");
// The text boxes' names, their headings without the colons.
inline constexpr std::string_view InstructionsName = Czech("Váš úkol");
inline constexpr std::string_view CommentName = Czech("Komentář");

inline constexpr std::string_view StartHint = Czech("Spustit úlohu");
inline constexpr std::string_view NewAssignmentHint = Czech("Nové zadání");
inline constexpr std::string_view NextTaskHint = Czech("Přechod na další úlohu");
inline constexpr std::string_view UnusedHint = Czech("Nevyužito");

// A target, named by its number for assistive technology: "Terčík 57".
inline constexpr std::string_view TargetName = Czech("Terčík {number}");

// A text of the form in the toolkit's strings, in the program's language.
template <class T>
typename T::String Shown(std::string_view czech)
{
    return T::TextOf(catalogue::Tr(czech));
}

}
