/*
 * Shows pictures whole, cut into nine stretchable slices, or as a sector that grows with a
 * percentage. Sprite holds the frame, the content size and the area that the picture fills; the
 * other two build on it and replace only the drawing. Flipping is applied to the paint at drawing
 * time, so the stored areas stay unflipped.
 */
#include "Engine/Scene/Sprite.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/ImageCache.h"

namespace engine {
namespace {

// Where the three slices begin and end along one side, in the picture and on the node.
struct Cuts {
    std::array<float, 4> picture;
    std::array<float, 4> node;
};

// Without a middle the picture is cut in thirds; otherwise the middle is widened to whole pixels
// and keeps at least one. Caps keep their length unless the node is too short for both. A picture
// of 30 without a middle is cut at 10 and 20: a node of 100 gets cuts at 10 and 90, while a node
// of 10 squeezes the caps by half, cuts at 5 and 5, and leaves no middle.
Cuts cutsOf(float pictureLength, float middleFrom, float middleLength, float nodeLength) {
    if (middleLength <= 0) middleFrom = middleLength = pictureLength / 3;
    const float from = std::clamp(std::floor(middleFrom), 0.0f, pictureLength - 1);
    const float to = std::clamp(std::ceil(middleFrom + middleLength), from + 1, pictureLength);
    const float caps = pictureLength - (to - from);
    const float squeeze = caps > nodeLength ? nodeLength / caps : 1;
    return {{0, from, to, pictureLength}, {0, from * squeeze, nodeLength - (pictureLength - to) * squeeze, nodeLength}};
}

}  // namespace

Sprite::Sprite() {
    setAnchor(Anchor::Center);
}

Sprite::Sprite(const std::string& file) : Sprite(ImageCache::getInstance()->requireToDraw(file)) {}

Sprite::Sprite(SpriteFrame frame) : Sprite() {
    setFrame(std::move(frame));
}

RefPtr<Sprite> Sprite::tryCreate(const std::string& file) {
    return ImageCache::getInstance()->find(file) ? make<Sprite>(file) : nullptr;
}

void Sprite::setImage(const std::string& file) {
    setFrame(ImageCache::getInstance()->requireToDraw(file));
}

// Also resets the shown size and area to the whole frame, so an earlier setShownSize() or
// setShownPart() must be repeated after it.
void Sprite::setFrame(SpriteFrame frame) {
    if (frame.image != m_frame.image || frame.area != m_frame.area) invalidate();
    m_frame = std::move(frame);
    m_shownSize = m_frame.size();
    m_shownArea = {{}, m_shownSize};
    setSize(m_shownSize);
}

void Sprite::setShownSize(Size size) {
    setShownPart(size, {{}, size});
}

// The size becomes the content size, while the area says where within it the picture is drawn.
void Sprite::setShownPart(Size size, Rect area) {
    if (size != m_shownSize || area != m_shownArea) invalidate();
    m_shownSize = size;
    m_shownArea = area;
    setSize(size);
}

void Sprite::setFlippedX(bool flipped) {
    m_isFlippedX = flipped;
    invalidate();
}

void Sprite::setFlippedY(bool flipped) {
    m_isFlippedY = flipped;
    invalidate();
}

void Sprite::draw(Canvas& canvas, const Paint& paint) const {
    if (m_frame) canvas.drawFrame(m_frame, m_shownArea, flipped(paint, m_shownSize));
}

Paint Sprite::flipped(const Paint& paint, Size drawnSize) const {
    Paint result = paint;
    // Mirrors across the whole size, not the drawn area: in a width of 100, a picture at 10 to 40
    // lands at 60 to 90.
    if (m_isFlippedX) result.transform = result.transform * Transform{-1, 0, 0, 1, drawnSize.width, 0};
    if (m_isFlippedY) result.transform = result.transform * Transform{1, 0, 0, -1, 0, drawnSize.height};
    return result;
}

NineSlice::NineSlice(const std::string& file, std::optional<Size> size, Rect capInsets)
    : Sprite(file), m_capInsets(capInsets) {
    setCascade(true);
    // The base constructor has already set the picture's own size, so a wanted size must come
    // after it.
    if (size) setSize(*size);
}

void NineSlice::setCapInsets(Rect capInsets) {
    m_capInsets = capInsets;
    invalidate();
}

void NineSlice::draw(Canvas& canvas, const Paint& paint) const {
    const auto& cut = slices();
    if (cut.empty()) return;
    const Paint slicePaint = flipped(paint, getSize());
    for (const auto& [frame, target] : cut) canvas.drawFrame(frame, target, slicePaint);
}

// Cuts anew only when the picture, its area, the node's size or the insets differ from the last
// call. The span points into m_slices, so a later recut changes what it shows.
std::span<const NineSlice::Slice> NineSlice::slices() const {
    const SpriteFrame& whole = getFrame();
    const Cut cut{whole.image.get(), whole.area, getSize(), m_capInsets};
    if (cut == m_cut) return {m_slices.data(), static_cast<std::size_t>(m_sliceCount)};
    m_cut = cut;
    const int before = std::exchange(m_sliceCount, 0);
    if (whole && !whole.area.isEmpty() && getWidth() > 0 && getHeight() > 0) {
        const Cuts across = cutsOf(whole.area.width, m_capInsets.x, m_capInsets.width, getWidth());
        const Cuts down = cutsOf(whole.area.height, m_capInsets.y, m_capInsets.height, getHeight());
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const Rect area{whole.area.x + across.picture[column], whole.area.y + down.picture[row],
                                across.picture[column + 1] - across.picture[column],
                                down.picture[row + 1] - down.picture[row]};
                // Picture rows count from the top but the node's y grows upwards: in a height of
                // 100 with cuts at 10 and 90, row 0 goes to y 90 with height 10.
                const Rect target{across.node[column], getHeight() - down.node[row + 1],
                                  across.node[column + 1] - across.node[column], down.node[row + 1] - down.node[row]};
                // Squeezed-out slices are skipped, so the used entries stay packed at the front
                // and number at most nine.
                if (!target.isEmpty()) m_slices[m_sliceCount++] = {{whole.image, area}, target};
            }
        }
    }
    // Slices no longer drawn let go of their picture.
    for (int slice = m_sliceCount; slice < before; ++slice) m_slices[slice] = {};
    return {m_slices.data(), static_cast<std::size_t>(m_sliceCount)};
}

RadialProgress::RadialProgress(const std::string& file, bool isReversed) : Sprite(file), m_isReversed(isReversed) {}

void RadialProgress::setPercent(float percent) {
    m_percent = std::clamp(percent, 0.0f, 100.0f);
    invalidate();
}

void RadialProgress::draw(Canvas& canvas, const Paint& paint) const {
    constexpr int kSectorSteps = 8;
    // One percent is 3.6 degrees, so 25 percent sweeps 90, in steps of 11.25.
    const float sweep = (m_isReversed ? -3.6f : 3.6f) * m_percent;
    std::vector<Vec2> sector{getCenter()};
    for (int step = 0; step <= kSectorSteps; ++step) {
        // Width plus height reaches past the corners even at the middle of the widest 45-degree
        // step, so the sector's straight outer edges never cut into the picture. The clip below
        // trims the excess.
        sector.push_back(getCenter() + Transform::rotation(sweep * step / kSectorSteps)({0, getWidth() + getHeight()}));
    }

    canvas.pushClip(paint.transform.boundsOf({{}, getSize()}));
    canvas.beginMasked();
    Sprite::draw(canvas, paint);
    canvas.beginMask();
    canvas.fillPolygon(sector, {paint.transform});
    canvas.endMasked();
    canvas.popClip();
}

Size imageSize(const std::string& file) {
    return ImageCache::getInstance()->requireToDraw(file).size();
}

}  // namespace engine
