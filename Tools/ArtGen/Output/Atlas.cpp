/*
 * Places images in rows, in the order given, then paints them on one image just large enough.
 * Since nothing is reordered, `cells[i]` belongs to `images[i]`.
 */
#include "Tools/ArtGen/Output/Atlas.h"

#include <algorithm>

namespace artgen {

Atlas packAtlas(const std::vector<Image>& images, int rowWidth) {
    constexpr int kGap = 2;
    std::vector<Atlas::Cell> cells;
    int x = kGap, y = kGap, width = kGap, height = kGap;
    for (const Image& image : images) {
        // The first test gives an image wider than the row a row of its own, without an empty one
        // before it.
        if (x > kGap && x + image.width() + kGap > rowWidth) x = kGap, y = height;
        cells.push_back({x, y, image.width(), image.height()});
        x += image.width() + kGap;
        width = std::max(width, x);
        height = std::max(height, y + image.height() + kGap);
    }
    Image atlas(width, height);
    for (size_t i = 0; i < images.size(); ++i) {
        cairo_set_source_surface(atlas.context(), images[i].surface(), cells[i].x, cells[i].y);
        cairo_paint(atlas.context());
    }
    return {std::move(atlas), std::move(cells)};
}

std::string baseName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace artgen
