#pragma once

#include "form/Colors.h"
#include "lesson/LessonState.h"
#include "lesson/TargetArray.h"

#include <concepts>
#include <string_view>

namespace form {

// What the routines of this folder need of a toolkit. Its controls are used
// through the members they share, as VCL's do (SetLeft, SetCaption, SetHint,
// LoadPictureFromFile, Canvas, Rectangle, TextOut, BrushColor, ...); the rest,
// where each toolkit goes its own way, is asked of a traits struct:
//
//  - the control classes, TLabel, TMemo, TSpeedButton, TImage, TTimer, and the
//    picture's drawing surface TCanvas;
//  - String, the toolkit's text, made from UTF-8 by TextOf;
//  - ColorOf, the toolkit's colour for a TColor, system colours resolved;
//  - SetFontName and SetFontSize (points) on a canvas;
//  - NewPicture, told once when a target's picture has come into being, so the
//    toolkit can give its canvas the face a new picture writes in;
//  - ShowTargetStates, told after the marks or the places of the targets
//    changed, for what the toolkit shows of them besides their pixels (to the
//    keyboard and to assistive technology).
template <class T>
concept Toolkit = requires(typename T::TCanvas& canvas, std::string_view utf8, TColor color,
    const lesson::LessonState& state, const lesson::TargetArray<typename T::TImage*>& images,
    const lesson::TargetArray<bool>& marked) {
    typename T::TLabel;
    typename T::TMemo;
    typename T::TSpeedButton;
    typename T::TTimer;
    { T::TextOf(utf8) } -> std::same_as<typename T::String>;
    canvas.BrushColor = T::ColorOf(color);
    T::SetFontName(canvas, utf8);
    T::SetFontSize(canvas, 16);
    T::NewPicture(canvas);
    T::ShowTargetStates(state, images, marked);
};

}
