#pragma once

#include "form/CreditTicker.h"
#include "window/QtToolkit.h"

// The credit line typed on the window's own surface.
using CreditTicker = form::CreditTicker<QtToolkit>;
