#pragma once

#include "form/TargetPictures.h"
#include "window/QtToolkit.h"

#include <QColor>

// The seven targets on the desktop, drawn at the screen's device pixel ratio.
using TargetPictures = form::TargetPictures<QtToolkit>;

// The fills of a plain and of a chosen target as the pictures hold them.
inline const QColor DiscFill = QtToolkit::ColorOf(form::DiscFill);
inline const QColor MarkFill = QtToolkit::ColorOf(form::MarkFill);
