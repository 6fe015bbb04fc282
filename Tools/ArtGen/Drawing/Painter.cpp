/*
 * Paints a picture by running the statements in its block. drawBlock passes them in order to draw,
 * which finds the command's function in a table; commands with a block of their own call drawBlock
 * again, so transformations nest. A plain command draws straight onto the current context. A
 * layer, or a command with an effect option, draws on an image of its own, which compositeLayer
 * then puts on the current one.
 */
#include "Tools/ArtGen/Drawing/Painter.h"

#include "Tools/ArtGen/Drawing/Effects.h"
#include "Tools/ArtGen/Drawing/Lettering.h"
#include "Tools/ArtGen/Drawing/Paint.h"
#include "Tools/ArtGen/Drawing/Shapes.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr int kMaxPictureSide = 4096;
constexpr std::string_view kPlacingOptions = "rot scale sx sy skew";
constexpr std::string_view kInkOptions = "fill stroke lw";

// Declared early because commands with a block call it and it calls them through draw.
void drawBlock(cairo_t* cr, const Statement& parent);

// Moves the origin to a point, and turns and scales about it.
void place(cairo_t* cr, const Statement& statement, double x, double y) {
    const double scaleX = statement.option("scale", 1) * statement.option("sx", 1);
    const double scaleY = statement.option("scale", 1) * statement.option("sy", 1);
    // A scale of 0 gives a matrix that cannot be inverted, which would put the cairo context into
    // a lasting error state.
    if (scaleX == 0 || scaleY == 0) statement.fail("the scale is 0");
    cairo_translate(cr, x, y);
    cairo_rotate(cr, statement.option("rot", 0) * std::numbers::pi / 180);
    // The skew leans the shape before it is turned: with skew .2, a point 10 above the origin
    // moves 2 to the right. Negative scales mirror.
    const cairo_matrix_t stretch{scaleX, 0, -statement.option("skew", 0), scaleY, 0, 0};
    cairo_transform(cr, &stretch);
}

// The point is given by the arguments from `first` on; without them it is the middle of the frame.
void placeCentre(cairo_t* cr, const Statement& statement, size_t first) {
    place(cr, statement, statement.number(first, statement.frameWidth / 2),
          statement.number(first + 1, statement.frameHeight / 2));
}

// The box leaves the line width out, so fill and stroke gradients span the same area.
Box pathBox(cairo_t* cr) {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cr, &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

// The path is kept, so the caller can paint it again and has to clear it at the end.
void strokePath(cairo_t* cr, const Statement& statement, const std::string& paint, double width) {
    setPaint(cr, statement, paint, pathBox(cr));
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

void fillPath(cairo_t* cr, const Statement& statement, const std::string& paint) {
    setPaint(cr, statement, paint, pathBox(cr));
    cairo_fill_preserve(cr);
}

void inkShape(cairo_t* cr, const Statement& shape) {
    if (!shape.has("fill") && !shape.has("stroke")) shape.fail("needs fill= or stroke=");
    // The stroke goes over the fill and straddles the edge: with lw=4 it covers 2 units on either
    // side.
    if (shape.has("fill")) fillPath(cr, shape, shape.option("fill", ""));
    if (shape.has("stroke")) strokePath(cr, shape, shape.option("stroke", ""), shape.option("lw", 1));
    cairo_new_path(cr);
}

void drawRect(cairo_t* cr, const Statement& rect) {
    rect.accept(4, {"r", kInkOptions, kEffectOptions});
    traceRect(cr, rect);
    inkShape(cr, rect);
}

void drawPath(cairo_t* cr, const Statement& path) {
    path.accept(path.arguments.size(), {kInkOptions, kEffectOptions});
    tracePath(cr, path);
    inkShape(cr, path);
}

void drawEllipse(cairo_t* cr, const Statement& ellipse) {
    // A circle has its radius in argument 0 and its centre from argument 1. An ellipse has two
    // radii, and its centre starts at argument 2.
    const size_t radii = ellipse.command == "circle" ? 1 : 2;
    ellipse.accept(radii + 2, {kInkOptions, kPlacingOptions, kEffectOptions});
    placeCentre(cr, ellipse, radii);
    traceEllipse(cr, ellipse.number(0), ellipse.number(radii - 1));
    inkShape(cr, ellipse);
}

void drawStar(cairo_t* cr, const Statement& star) {
    star.accept(5, {kInkOptions, kPlacingOptions, kEffectOptions});
    placeCentre(cr, star, 3);
    traceStar(cr, star);
    inkShape(cr, star);
}

// The fallback has to be one of the choices, or leaving the option out would fail too.
template <typename T>
T choose(const Statement& statement, const char* key, const char* fallback, const std::map<std::string, T>& choices) {
    const auto found = choices.find(statement.option(key, fallback));
    if (found != choices.end()) return found->second;
    std::string names;
    for (const auto& [name, value] : choices) names += " " + name;
    statement.fail(std::string(key) + " must be one of" + names);
}

TextStyle readTextStyle(const Statement& text) {
    const auto face = choose<std::pair<std::string, bool>>(text, "face", "sans",
                                                           {{"sans", {"Noto Sans CJK SC", true}},
                                                            {"plain", {"Noto Sans CJK SC", false}},
                                                            {"serif", {"Noto Serif CJK SC", true}},
                                                            {"brush", {"LXGW WenKai", true}}});
    // Pango would quietly replace a missing font with another one.
    if (!isFontInstalled(face.first)) text.fail("the font '" + face.first + "' is not installed");
    return {.family = face.first,
            .bold = face.second,
            .size = text.number(1),
            .spacing = text.option("spacing", 0),
            .leading = text.option("leading", TextStyle{}.leading),
            .wrapWidth = text.option("wrap", 0),
            .alignment = choose<double>(text, "align", "centre", {{"left", 0}, {"centre", .5}, {"right", 1}})};
}

void drawText(cairo_t* cr, const Statement& text) {
    text.accept(4, {"face align weight spacing leading wrap fit", kInkOptions, kPlacingOptions, kEffectOptions});
    const TextStyle style = readTextStyle(text);
    const Lettering lettering = shapeText(text.text(0), style);
    placeCentre(cr, text, 2);
    const double room = text.option("fit", lettering.width);
    // Text wider than fit= is squeezed sideways only: 100 units into 80 gives .8, and the height
    // stays. Without the option the room equals the width and nothing changes.
    if (lettering.width > room) cairo_scale(cr, room / lettering.width, 1);
    // The alignment also decides which part of the block sits on the point: its left edge, middle
    // or right edge. Vertically it is the middle in each case.
    cairo_translate(cr, -lettering.width * style.alignment, -lettering.height / 2);
    cairo_append_path(cr, lettering.outlines.get());

    const std::string fill = text.option("fill", "#fff");
    const double weight = text.option("weight", 0);
    // The stroke lies beneath the letters, so only its outer half shows. With weight 3 and lw=2 it
    // is 7 wide and reaches 3.5 outwards; the thickened letters cover 1.5 of that, which leaves
    // the 2 asked for.
    if (text.has("stroke")) strokePath(cr, text, text.option("stroke", ""), weight + 2 * text.option("lw", 2));
    if (weight > 0) strokePath(cr, text, fill, weight);
    fillPath(cr, text, fill);
    cairo_new_path(cr);
}

void drawEmoji(cairo_t* cr, const Statement& emoji) {
    emoji.accept(4, {kPlacingOptions, kEffectOptions});
    if (!isFontInstalled("Noto Color Emoji")) emoji.fail("the font 'Noto Color Emoji' is not installed");
    const Image symbol = renderEmoji(emoji.text(0));
    placeCentre(cr, emoji, 2);
    // The second argument is the height the symbol gets: 48 for a bitmap 120 high gives scale .4.
    // The width follows in proportion.
    const double scale = emoji.number(1) / symbol.height();
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, symbol.surface(), -symbol.width() / 2., -symbol.height() / 2.);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
}

void drawLayer(cairo_t* cr, const Statement& layer) {
    layer.accept(0, {kEffectOptions});
    drawBlock(cr, layer);
}

void drawAt(cairo_t* cr, const Statement& at) {
    at.accept(2, {kPlacingOptions, kEffectOptions});
    placeCentre(cr, at, 0);
    drawBlock(cr, at);
}

void drawArea(cairo_t* cr, const Statement& area) {
    area.accept(4, {kPlacingOptions, kEffectOptions});
    const double halfWidth = area.number(2) / 2, halfHeight = area.number(3) / 2;
    // The area turns and scales about its middle, and then the origin goes to its top left corner
    // for the block. For 10 20 100 40 the pivot is 60, 40.
    place(cr, area, area.number(0) + halfWidth, area.number(1) + halfHeight);
    cairo_translate(cr, -halfWidth, -halfHeight);
    drawBlock(cr, area);
}

// The other picture's commands run again, so it stays sharp at any scale.
void drawUse(cairo_t* cr, const Statement& use) {
    use.accept(3, {kPlacingOptions, kEffectOptions});
    // The picture to repeat must already be the first statement in the block. Its own width and
    // height are used to centre it on the point.
    const Statement& picture = use.block.front();
    placeCentre(cr, use, 1);
    cairo_translate(cr, -picture.number(1) / 2, -picture.number(2) / 2);
    drawBlock(cr, picture);
}

void drawGrain(cairo_t* cr, const Statement& grain) {
    grain.accept(1);
    addGrain(cr, grain.number(0));
}

double zoomOf(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The root of the determinant is the mean scale, whatever the rotation: 2 across and 8 down
    // gives 4. Effect lengths are turned into pixels with it.
    return std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
}

void draw(cairo_t* cr, const Statement& statement) {
    static const std::map<std::string, void (*)(cairo_t*, const Statement&)> kCommands{
        {"rect", drawRect}, {"path", drawPath}, {"circle", drawEllipse}, {"ellipse", drawEllipse},
        {"star", drawStar}, {"text", drawText}, {"emoji", drawEmoji},    {"layer", drawLayer},
        {"at", drawAt},     {"area", drawArea}, {"use", drawUse},        {"grain", drawGrain}};
    const auto command = kCommands.find(statement.command);
    if (command == kCommands.end()) statement.fail("neither a drawing command nor a style");

    // A "layer" gets its own image even without effects, so modes such as erase and atop inside it
    // touch only what the layer has drawn.
    if (!hasEffects(statement) && statement.command != "layer") {
        // Keeps one statement's placing and source from carrying over to the next.
        const SavedState saved(cr);
        return command->second(cr, statement);
    }
    cairo_surface_t* target = cairo_get_target(cr);
    // The layer has the target's size and transformation, so the command draws at the same pixels
    // as it would on the target.
    const Image layer(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_set_matrix(layer.context(), &matrix);
    command->second(layer.context(), statement);
    compositeLayer(cr, layer, statement, zoomOf(cr));
}

void drawBlock(cairo_t* cr, const Statement& parent) {
    for (const auto& statement : parent.block) draw(cr, statement);
}

}  // namespace

Image paintPicture(const Statement& picture) {
    picture.accept(3);
    const double width = picture.number(1), height = picture.number(2);
    // Checked before the image is made, as the sizes come from the recipe. Fractions are cut off
    // afterwards: 99.8 becomes 99.
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxPictureSide) {
        picture.fail("each side must be from 1 to " + std::to_string(kMaxPictureSide) + " pixels");
    }
    Image image{int(width), int(height)};
    drawBlock(image.context(), picture);
    // An error sticks to a cairo context and turns later drawing into nothing, so one check at the
    // end is enough for this context.
    const cairo_status_t status = cairo_status(image.context());
    if (status != CAIRO_STATUS_SUCCESS) picture.fail(cairo_status_to_string(status));
    return image;
}

}  // namespace artgen
