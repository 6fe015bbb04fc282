#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

class Font;
struct TextBlock;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// A text in the system font, a bitmap font or a character map. Its content size is right whenever it is asked for, and
// its lines are centred unless told otherwise. The node's colour is the colour of the letters. The text is laid out
// when its size is next read or it is drawn, so that setters run one after another lay it out once.
class Label : public Node {
public:
    Label(std::string text, std::shared_ptr<const Font> font, float kerning = 0);

    const std::string& getText() const { return m_text; }
    void setText(std::string text);

    void setFont(std::shared_ptr<const Font> font);
    // Switches to the system font at that size.
    void setFontSize(float size);
    void setAlignment(TextAlign align, VerticalAlign vertical = VerticalAlign::Top);
    // Wraps at the width and makes it the content width; 0 leaves a side to the text.
    void setDimensions(float width, float height = 0);
    // Wraps at the width, but a shorter text keeps its own.
    void setMaxLineWidth(float width);
    // Extra space between letters.
    void setKerning(float kerning);
    void setLineHeight(float height);
    // System font only.
    void setOutline(Color color, float width);

    int getLineCount() const;
    std::string getCaption() const override { return m_text; }
    // What the picture of its letters takes, at the density that it was last drawn at (one pixel a point before).
    std::size_t pictureBytes() const;
    // What its text takes, laid out, beside the picture.
    std::size_t heldBytes() const;
    // The most that a label of the text takes beside its picture, told before it is laid out.
    static std::size_t heldBytesAtMost(std::string_view text);

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;
    Size workOutSize() override;
    // Asked before the letters are drawn on a new picture, with the bytes that it will take; a label that refuses is
    // not drawn, and asked again when it is next drawn.
    virtual bool mayDrawPicture(std::size_t /*bytes*/) const { return true; }

private:
    void layOutAnew();
    const TextBlock& block() const;
    // In points, with room for outlines and for glyphs that reach past their advance.
    float margin() const;
    Size pictureSize() const;
    // The letters drawn on a picture of that size in points, or the same picture drawn before.
    ImagePtr pictureOf(Size size, Color ink, float margin, float density) const;

    std::string m_text;
    std::shared_ptr<const Font> m_font;
    std::shared_ptr<const TextBlock> m_block;
    TextAlign m_align = TextAlign::Center;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    Size m_dimensions;
    float m_maxLineWidth = 0;
    float m_kerning = 0;
    float m_lineHeight = 0;
    Color m_outlineColor = Colors::Transparent;
    float m_outlineWidth = 0;

    // The letters as last drawn, at so many pixels per point.
    mutable ImagePtr m_picture;
    mutable float m_pictureDensity = 0;
    mutable Color m_pictureColor;
};

// In the system font a Chinese glyph is one font size wide.
std::shared_ptr<const Font> systemFont(float size);
// A ".fnt" resource. Glyphs that it lacks are drawn from the system font in a matching style.
std::shared_ptr<const Font> bitmapFont(const std::string& file);
// Reads the ".fnt" resources off the game's thread, so that the screen that shows them first need not.
void readFontsAhead(std::vector<std::string> files);
// A picture of equal cells that holds consecutive characters from `first` on.
std::shared_ptr<const Font> characterMap(const std::string& file, Size cell, char first);

// Has the glyphs of `characters` drawn in the font before a label that shows them is first drawn, one a frame in frames
// with little work of their own: for a text that changes, such as the digits of a number, or for a screen likely to
// open next. They are drawn at the density of the labels drawn lately, and give the same pixels as when drawn on need.
void drawGlyphsAhead(std::string_view characters, std::shared_ptr<const Font> font);
bool hasGlyphsAhead();
// What the pictures kept for labels that show a text again take, with the texts that they were drawn from.
std::size_t keptLabelPictureBytes();
// Draws the next glyph asked for ahead that is not drawn yet, if any.
void drawAGlyphAhead();

RefPtr<Label> label(std::string text, float fontSize, Color color = Colors::White);
// The width of the label that label() makes of the text, without making one.
float labelWidth(std::string_view text, float fontSize);
RefPtr<Label> bitmapLabel(std::string text, const std::string& fontFile, float kerning = 0);

}  // namespace engine
