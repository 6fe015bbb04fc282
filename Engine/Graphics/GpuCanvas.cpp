/*
 * Draws each canvas call at once through an SDL renderer, with colors premultiplied by alpha.
 * Pictures and polygons become vertices in vertexAt and go out as triangle fans in drawFan. Masked
 * groups are drawn into a stack of kept textures: beginGroup opens the next one, and endMasked
 * closes two, the mask and then its content, so both must have been begun. The clip is set again
 * after each change of target, because SDL drops it on switching to a texture.
 */
#include "Engine/Graphics/GpuCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "Engine/Graphics/Tint.h"

namespace engine {
namespace {

// An image as it is, and in gray.
using Textures = std::array<std::shared_ptr<SDL_Texture>, 2>;

SDL_BlendMode blend(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

// The source is added as it is to what the target keeps: 128 at alpha 128 over 200 gives 128 + 200
// * 127 / 255, about 228.
SDL_BlendMode premultipliedOver() {
    return blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Rect pixelsOf(const Rect& box) {
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

SDL_Vertex vertexAt(Vec2 point, const Paint& paint, Vec2 inTexture = {}) {
    Vec2 pixel = paint.transform(point);
    // Upright shapes snap to whole pixels, so that neighbours sharing an edge leave no seam. The
    // extra thousandth lets a half that rounding left just short, such as 10.4995, still go up to
    // 11. Turned shapes keep their fractions.
    if (paint.transform.isAxisAligned()) pixel = {std::floor(pixel.x + 0.501f), std::floor(pixel.y + 0.501f)};
    const std::uint8_t alpha = paint.color.a;
    const Color color = multiplied(paint.isGray ? grayed(paint.color) : paint.color, {alpha, alpha, alpha});
    return {{pixel.x, pixel.y}, {color.r, color.g, color.b, alpha}, {inTexture.x, inTexture.y}};
}

}  // namespace

void GpuCanvas::drawFrame(const SpriteFrame& frame, const Rect& target, const Paint& paint) {
    // An image not yet decoded must stop here, since textureOf uploads the pixels once and keeps
    // that texture.
    if (!frame || frame.area.isEmpty() || paint.color.a == 0 || !frame.image->isDecoded()) return;
    // A stretched part of an image is sampled half a pixel inside its edges, so that its neighbours do not bleed in.
    const Vec2 inset{target.width > frame.area.width ? 0.5 : 0, target.height > frame.area.height ? 0.5 : 0};
    std::vector<SDL_Vertex> corners;
    for (const Vec2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft}) {
        const float u = std::lerp(frame.area.x + inset.x, frame.area.right() - inset.x, corner.x) / frame.image->width;
        // Here v falls as corner.y rises, because texture rows run downwards: for an unstretched
        // area of rows 0 to 64 in an image 128 high, it goes from 0.5 to 0.
        const float v = std::lerp(frame.area.top() - inset.y, frame.area.y + inset.y, corner.y) / frame.image->height;
        corners.push_back(vertexAt(target.origin() + target.size().at(corner), paint, {u, v}));
    }
    if (SDL_Texture* texture = textureOf(frame.image, paint.isGray)) drawFan(texture, corners);
}

void GpuCanvas::fillPolygon(std::span<const Vec2> corners, const Paint& paint) {
    std::vector<SDL_Vertex> vertices;
    for (const Vec2 corner : corners) vertices.push_back(vertexAt(corner, paint));
    SDL_SetRenderDrawBlendMode(m_renderer.get(), premultipliedOver());
    drawFan(nullptr, vertices);
}

void GpuCanvas::pushClip(const Rect& pixels) {
    // A clip can only narrow the one around it: 80.4 to 150 within 0 to 100 becomes 80 to 100.
    // Where the two do not meet, the width or height comes out negative.
    const Rect outer = m_clips.empty() ? pixels : m_clips.back();
    const Vec2 low{std::round(std::max(pixels.x, outer.x)), std::round(std::max(pixels.y, outer.y))};
    const Vec2 high{std::round(std::min(pixels.right(), outer.right())),
                    std::round(std::min(pixels.top(), outer.top()))};
    m_clips.push_back({low, {high.x - low.x, high.y - low.y}});
    applyClip();
}

void GpuCanvas::popClip() {
    m_clips.pop_back();
    applyClip();
}

void GpuCanvas::endMasked() {
    SDL_Texture* mask = endGroup();
    // Closing the mask made the content the target again, so this scales the content by the mask's
    // alpha: 200 under alpha 128 becomes about 100, and under alpha 0 nothing is left.
    SDL_SetTextureBlendMode(mask, blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
    SDL_RenderCopy(m_renderer.get(), mask, nullptr, nullptr);

    SDL_Texture* content = endGroup();
    SDL_SetTextureBlendMode(content, premultipliedOver());
    // Copied without a clip: OpenGL's rows run the other way in the window than in a texture, and SDL does not turn a
    // clip over unless it has changed.
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    const SDL_Rect pixels = pixelsOf(m_clips.empty() ? Rect{} : m_clips.back());
    const SDL_Rect* area = m_clips.empty() ? nullptr : &pixels;
    if (!area || !SDL_RectEmpty(area)) SDL_RenderCopy(m_renderer.get(), content, area, area);
    applyClip();
}

GpuCanvas::Texture GpuCanvas::createTexture(int access, int width, int height) const {
    // A texture keeps its renderer alive, since an image may outlive the window.
    const auto destroy = [renderer = m_renderer](SDL_Texture* texture) { SDL_DestroyTexture(texture); };
    return {SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888, access, width, height), destroy};
}

SDL_Texture* GpuCanvas::textureOf(const ImagePtr& image, bool isGray) const {
    if (!image->gpuCache) image->gpuCache = std::make_shared<Textures>();
    auto& texture = (*static_cast<Textures*>(image->gpuCache.get()))[isGray];
    // A failed creation leaves the slot empty, so the next drawing tries again.
    if (!texture) {
        const ImagePtr source = isGray ? tinted(image, Colors::White, true) : image;
        texture = createTexture(SDL_TEXTUREACCESS_STATIC, image->width, image->height);
        SDL_UpdateTexture(texture.get(), nullptr, source->pixels.data(), image->width * sizeof(std::uint32_t));
        SDL_SetTextureBlendMode(texture.get(), premultipliedOver());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture.get();
}

void GpuCanvas::drawFan(SDL_Texture* texture, const std::vector<SDL_Vertex>& corners) {
    // For an empty clip applyClip turns clipping off, so without this check the shape would show
    // everywhere.
    if (!m_clips.empty() && m_clips.back().isEmpty()) return;
    std::vector<int> indices;
    // Four corners give 0 1 2 and 0 2 3, which fills convex shapes only; fewer than three give no
    // triangle.
    for (int last = 2; last < std::ssize(corners); ++last) indices.insert(indices.end(), {0, last - 1, last});
    SDL_RenderGeometry(m_renderer.get(), texture, corners.data(), corners.size(), indices.data(), indices.size());
}

void GpuCanvas::applyClip() {
    const Rect clip = m_clips.empty() ? Rect{} : m_clips.back();
    const SDL_Rect pixels = pixelsOf(clip);
    SDL_RenderSetClipRect(m_renderer.get(), clip.isEmpty() ? nullptr : &pixels);
}

void GpuCanvas::beginGroup() {
    int width = 0, height = 0, keptWidth = 0, keptHeight = 0;
    // Within an open group this is the size of its texture, so nested groups match and endMasked
    // can use one rectangle as both source and destination.
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    m_groups.resize(std::max(m_groups.size(), m_depth + 1));
    Texture& group = m_groups[m_depth++];
    if (group) SDL_QueryTexture(group.get(), nullptr, nullptr, &keptWidth, &keptHeight);
    if (keptWidth != width || keptHeight != height) group = createTexture(SDL_TEXTUREACCESS_TARGET, width, height);

    SDL_SetRenderTarget(m_renderer.get(), group.get());
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 0);
    SDL_RenderClear(m_renderer.get());
    applyClip();
}

// The texture returned still belongs to m_groups, and its pixels last until a group is begun at
// the same depth.
SDL_Texture* GpuCanvas::endGroup() {
    --m_depth;
    SDL_SetRenderTarget(m_renderer.get(), m_depth > 0 ? m_groups[m_depth - 1].get() : nullptr);
    applyClip();
    return m_groups[m_depth].get();
}

}  // namespace engine
