/*
 * Draws one overview image from a list of resource statements. A picture or frame is painted as it
 * stands, while a font is first turned into a small picture with sample text. The results become
 * captioned cards, which are sorted by height, packed into one sheet and given a background at the
 * very end.
 */
#include "Tools/ArtGen/ContactSheet.h"

#include "Tools/ArtGen/Drawing/Lettering.h"
#include "Tools/ArtGen/Drawing/Painter.h"
#include "Tools/ArtGen/Output/Atlas.h"

#include <algorithm>

namespace artgen {
namespace {

constexpr int kSheetWidth = 1900;
constexpr double kLargestSide = 620;
constexpr int kCaptionHeight = 18;

// The scale only shrinks. A 1240 by 620 image gets scale .5 and a card 626 wide and 328 high, the
// last 18 rows being the caption's. A caption wider than the picture widens the card.
Image drawCard(const Statement& picture) {
    const Image image = paintPicture(picture);
    const Lettering caption = shapeText(baseName(picture.text(0)), {.bold = false, .size = 10});
    const double scale = std::min(kLargestSide / std::max(image.width(), image.height()), 1.);
    Image card(int(std::max(image.width() * scale, caption.width)) + 6, int(image.height() * scale) + kCaptionHeight);
    cairo_t* cr = card.context();
    {
        // Confines the shrinking to the picture, so the caption is drawn at its full size.
        const SavedState saved(cr);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image.surface(), 0, 0);
        cairo_paint(cr);
    }
    cairo_translate(cr, 0, card.height() - kCaptionHeight + 2);
    cairo_append_path(cr, caption.outlines.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    return card;
}

// A picture of a few characters in the font's look.
Statement fontSample(const Statement& font) {
    Statement text = font;
    text.command = "text";
    text.arguments = {{"麻将 +123"}, {font.text(1)}};
    text.options = {{"fill", {font.text(2) + "," + font.text(3)}}, {"stroke", {font.text(4)}}, {"lw", {font.text(5)}}};
    // With no point among its arguments, the text is centred in this frame. Font size 40 gives 200
    // by 56.
    text.frameWidth = font.number(1) * 5;
    text.frameHeight = font.number(1) * 1.4;
    Statement picture;
    picture.arguments = {{font.text(0)}, {std::to_string(text.frameWidth)}, {std::to_string(text.frameHeight)}};
    picture.block = {text};
    return picture;
}

}  // namespace

Image drawContactSheet(const std::vector<Statement>& resources) {
    std::vector<Image> cards;
    for (const auto& resource : resources) {
        if (resource.command == "picture") cards.push_back(drawCard(resource));
        if (resource.command == "font") cards.push_back(drawCard(fontSample(resource)));
        for (const auto& child : resource.block) {
            if (child.command == "frame") cards.push_back(drawCard(child));
        }
    }
    // Equal heights keep the order of the resources.
    std::ranges::stable_sort(cards, std::greater{}, &Image::height);
    Image sheet = packAtlas(cards, kSheetWidth).image;
    // The background goes beneath what is already there, so it has to follow the packing.
    cairo_set_operator(sheet.context(), CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgb(sheet.context(), .24, .38, .36);
    cairo_paint(sheet.context());
    return sheet;
}

}  // namespace artgen
