#pragma once

#include "form/Errors.h"

// The lesson's error classes, as the desktop's toolkit throws them.
using form::EFOpenError;
using form::EInvalidGraphic;
using form::Exception;
