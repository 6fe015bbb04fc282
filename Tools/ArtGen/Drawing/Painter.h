#pragma once

#include "Tools/ArtGen/Drawing/Image.h"
#include "Tools/ArtGen/Recipe/Statement.h"

namespace artgen {

// Draws an expanded `picture` or `frame` statement: a name, a width, a height and a block of drawing commands.
Image paintPicture(const Statement& picture);

}  // namespace artgen
