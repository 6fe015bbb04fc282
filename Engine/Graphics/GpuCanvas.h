#pragma once

#include <vector>

#include "Engine/Graphics/Canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws into the current target of an accelerated SDL renderer. An image is uploaded when it is first drawn, and its
// texture goes with it.
class GpuCanvas : public Canvas {
public:
    explicit GpuCanvas(std::shared_ptr<SDL_Renderer> renderer) : m_renderer(std::move(renderer)) {}

    void drawFrame(const SpriteFrame& frame, const Rect& target, const Paint& paint) override;
    void fillPolygon(std::span<const Vec2> corners, const Paint& paint) override;
    void pushClip(const Rect& pixels) override;
    void popClip() override;
    void beginMasked() override { beginGroup(); }
    void beginMask() override { beginGroup(); }
    void endMasked() override;

private:
    using Texture = std::shared_ptr<SDL_Texture>;

    Texture createTexture(int access, int width, int height) const;
    SDL_Texture* textureOf(const ImagePtr& image, bool isGray) const;
    void drawFan(SDL_Texture* texture, const std::vector<SDL_Vertex>& corners);
    void applyClip();
    void beginGroup();
    SDL_Texture* endGroup();

    std::shared_ptr<SDL_Renderer> m_renderer;
    std::vector<Rect> m_clips;
    // Window-sized targets, kept between frames; the first m_depth are being drawn into.
    std::vector<Texture> m_groups;
    std::size_t m_depth = 0;
};

}  // namespace engine
