#pragma once

#include <array>
#include <span>

#include "Engine/Scene/Node.h"

namespace engine {

// A picture, drawn at its own size (or at the size it is shown at) from the node's bottom left corner whatever the
// content size is set to. A missing file is a fault and shows a placeholder; an empty name shows nothing.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& file);
    explicit Sprite(SpriteFrame frame);

    // Null when the file is missing or is no picture.
    static RefPtr<Sprite> tryCreate(const std::string& file);

    // Both take the content size from the new picture.
    void setImage(const std::string& file);
    void setFrame(SpriteFrame frame);
    // Draws the picture stretched over this size, which becomes the content size too: for a picture decoded from fewer
    // pixels than it shows at. A new picture shows at its own size again.
    void setShownSize(Size size);
    // The same for a picture that is only a part of what the node shows: the node takes this size, and the picture is
    // stretched over `area` of it, from its bottom left. A new picture shows at its own size again.
    void setShownPart(Size size, Rect area);
    const SpriteFrame& getFrame() const { return m_frame; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    std::string getCaption() const override { return m_frame.name; }

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;
    Paint flipped(const Paint& paint, Size drawnSize) const;

private:
    SpriteFrame m_frame;
    Size m_shownSize;
    Rect m_shownArea;  // where the picture is drawn
    bool m_isFlippedX = false;
    bool m_isFlippedY = false;
};

// A picture stretched to the content size with its corners kept. The cap insets are the rectangle that stretches, in
// pixels from the picture's top left; without them the middle third does. It starts at the picture's own size, and its
// children inherit its colour and opacity.
class NineSlice : public Sprite {
public:
    explicit NineSlice(const std::string& file, std::optional<Size> size = {}, Rect capInsets = {});

    void setCapInsets(Rect capInsets);
    Size getImageSize() const { return getFrame().size(); }

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    struct Slice {
        SpriteFrame frame;
        Rect target;
    };
    // What the slices were cut for.
    struct Cut {
        const Image* image = nullptr;
        Rect area;
        Size size;
        Rect capInsets;

        bool operator==(const Cut&) const = default;
    };
    std::span<const Slice> slices() const;

    Rect m_capInsets;
    // Kept from one frame to the next while the picture, the size and the insets stay.
    mutable Cut m_cut;
    mutable std::array<Slice, 9> m_slices;
    mutable int m_sliceCount = 0;
};

// A picture of which a sector shows, clockwise from twelve o'clock unless reversed.
class RadialProgress : public Sprite {
public:
    explicit RadialProgress(const std::string& file, bool isReversed = false);

    float getPercent() const { return m_percent; }
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    bool m_isReversed;
    float m_percent = 0;
};

inline RefPtr<Sprite> sprite(const std::string& file) {
    return make<Sprite>(file);
}

inline RefPtr<NineSlice> nineSlice(const std::string& file, std::optional<Size> size = {}, Rect capInsets = {}) {
    return make<NineSlice>(file, size, capInsets);
}

// The size of a picture, for layouts that depend on it.
Size imageSize(const std::string& file);

}  // namespace engine
