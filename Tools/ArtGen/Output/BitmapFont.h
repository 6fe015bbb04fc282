#pragma once

#include "Tools/ArtGen/Output/Resource.h"

namespace artgen {

// An atlas of printable ASCII and its description, whose `fallback` line tells the engine how to draw the rest.
FileContents renderFont(const Statement& font);

}  // namespace artgen
