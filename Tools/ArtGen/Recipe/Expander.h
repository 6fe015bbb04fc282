#pragma once

#include "Tools/ArtGen/Recipe/Statement.h"

namespace artgen {

// Works out the names, formulas, loops, styles and borrowed pictures of all recipes together. What is left is one
// statement per resource, whose block holds only plain commands.
std::vector<Statement> expandRecipes(const std::vector<Statement>& recipes);

}  // namespace artgen
