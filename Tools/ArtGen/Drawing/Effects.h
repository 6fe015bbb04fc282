#pragma once

#include "Tools/ArtGen/Drawing/Image.h"
#include "Tools/ArtGen/Recipe/Statement.h"

namespace artgen {

inline constexpr std::string_view kEffectOptions = "alpha shadow glow outline inner bevel tint blur mode";

bool hasEffects(const Statement& statement);

// Puts a separately drawn layer on the target with the statement's effects. The layer has the target's size; `zoom`
// is the number of pixels in one unit of the recipe.
void compositeLayer(cairo_t* target, const Image& layer, const Statement& statement, double zoom);

// Roughens what is already drawn, like cloth or paper.
void addGrain(cairo_t* cr, double strength);

}  // namespace artgen
