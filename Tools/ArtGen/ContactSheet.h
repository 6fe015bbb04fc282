#pragma once

#include "Tools/ArtGen/Drawing/Image.h"
#include "Tools/ArtGen/Recipe/Statement.h"

namespace artgen {

// The pictures, frames and fonts among the resources side by side, each above its name.
Image drawContactSheet(const std::vector<Statement>& resources);

}  // namespace artgen
