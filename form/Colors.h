#pragma once

#include <cstdint>

namespace form {

// A colour as the lesson's window writes it, VCL's way: $00BBGGRR, red in the
// low byte. A value with the high byte $FF names a system colour instead, which
// each toolkit resolves to its own (Toolkit::ColorOf).
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clWindowText = 0xFF000008;

// The inside of a plain target and of a chosen one.
inline constexpr TColor DiscFill = 0xAAFAFA;
inline constexpr TColor MarkFill = 0x9696FA;
// The next animation's step: its flowchart block and its line of the listing.
inline constexpr TColor StepFill = 0x80FFFF;

inline constexpr bool IsSystemColor(TColor color) { return (color >> 24) == 0xFF; }
inline constexpr int RedOf(TColor color) { return int(color & 0xFF); }
inline constexpr int GreenOf(TColor color) { return int((color >> 8) & 0xFF); }
inline constexpr int BlueOf(TColor color) { return int((color >> 16) & 0xFF); }

}
