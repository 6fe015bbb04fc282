#pragma once

#include "Tools/ArtGen/Drawing/Image.h"
#include "Tools/ArtGen/Recipe/Statement.h"

namespace artgen {

struct Color {
    double red = 0, green = 0, blue = 0, alpha = 1;
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// Reads #rgb, #rgba, #rrggbb or #rrggbbaa.
Color parseColor(const Statement& at, const std::string& text);

void setColor(cairo_t* cr, const Color& color);

// Makes a colour, or a gradient laid over the box, the context's source.
void setPaint(cairo_t* cr, const Statement& at, const std::string& paint, const Box& box);

}  // namespace artgen
