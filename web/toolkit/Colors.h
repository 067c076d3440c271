#pragma once

#include <cstdint>

// Colours as the page takes them, 0xRRGGBB. The system colours are those of the
// desktop lesson's palette, so both look alike.
using Color = uint32_t;

inline constexpr Color clBtnFace = 0xEFEFEF;
inline constexpr Color clWindowText = 0x000000;
// A new canvas's pen and brush.
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
