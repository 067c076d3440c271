#pragma once

#include "Raster.h"

#include <string>
#include <utility>
#include <vector>

// The five button pictures, each with the file name the lesson loads it from.
std::vector<std::pair<std::string, Raster>> ButtonPictures();
