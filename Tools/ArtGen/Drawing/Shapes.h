#pragma once

#include "Tools/ArtGen/Drawing/Image.h"
#include "Tools/ArtGen/Recipe/Statement.h"

namespace artgen {

// Each of these makes the outline that its command describes the context's path. Rectangles and paths are traced
// where they stand, ellipses and stars around the origin.
void traceRect(cairo_t* cr, const Statement& rect);
void tracePath(cairo_t* cr, const Statement& path);
void traceEllipse(cairo_t* cr, double radiusX, double radiusY);
void traceStar(cairo_t* cr, const Statement& star);

}  // namespace artgen
