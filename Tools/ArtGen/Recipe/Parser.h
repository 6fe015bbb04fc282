#pragma once

#include "Tools/ArtGen/Recipe/Statement.h"

namespace artgen {

// Reads the text of a recipe file. The file name only goes into error messages.
std::vector<Statement> parseRecipe(const std::string& source, const std::string& fileName);

}  // namespace artgen
