#pragma once

#include "Tools/ArtGen/Drawing/Image.h"

#include <vector>

namespace artgen {

// Several images laid in rows on one, far enough apart not to bleed into each other.
struct Atlas {
    struct Cell {
        int x, y, width, height;
    };

    Image image;
    std::vector<Cell> cells;
};

Atlas packAtlas(const std::vector<Image>& images, int rowWidth);

// The last element of a path.
std::string baseName(const std::string& path);

}  // namespace artgen
