#pragma once

#include "Tools/ArtGen/Output/Resource.h"

namespace artgen {

// The image and the index of the statement's frames.
FileContents renderSheet(const Statement& sheet);

// A sheet, followed by the description of the movements.
FileContents renderAnimation(const Statement& animation);

FileContents renderParticles(const Statement& particles);

}  // namespace artgen
