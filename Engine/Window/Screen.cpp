#include "Engine/Window/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GpuCanvas.h"
#include "Engine/Graphics/SoftwareCanvas.h"

namespace engine {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0xff000000;

class SoftwareScreen : public Screen {
public:
    explicit SoftwareScreen(std::shared_ptr<SDL_Window> window) : m_window(std::move(window)) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    void show(const std::function<void(Canvas&)>& draw) override {
        SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
        if (!surface) return;
        if (m_frame.size() != Size{surface->w, surface->h}) m_frame = Image(surface->w, surface->h);
        std::ranges::fill(m_frame.pixels, kOpaqueBlack);
        SoftwareCanvas canvas(m_frame);
        draw(canvas);
        SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, m_frame.pixels.data(),
                          surface->w * sizeof kOpaqueBlack, surface->format->format, surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(m_window.get());
    }

private:
    std::shared_ptr<SDL_Window> m_window;
    Image m_frame{0, 0};
};

class GpuScreen : public Screen {
public:
    explicit GpuScreen(const std::shared_ptr<SDL_Renderer>& renderer) : m_renderer(renderer), m_canvas(renderer) {}

    void show(const std::function<void(Canvas&)>& draw) override {
        SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(m_renderer.get());
        draw(m_canvas);
        SDL_RenderPresent(m_renderer.get());
    }

private:
    std::shared_ptr<SDL_Renderer> m_renderer;
    GpuCanvas m_canvas;
};

// Without a card OpenGL is emulated, which is several times slower than drawing in software outright.
bool wantsGpu() {
    if (const char* choice = SDL_getenv("ZOZI_RENDERER")) return std::string_view(choice) == "gpu";
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri/renderD128", ignored) || std::filesystem::exists("/dev/nvidia0", ignored);
}

}  // namespace

std::unique_ptr<Screen> Screen::open(const std::shared_ptr<SDL_Window>& window) {
    if (wantsGpu()) {
        if (auto* renderer =
                SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
            return std::make_unique<GpuScreen>(
                std::shared_ptr<SDL_Renderer>(renderer, [window](auto* r) { SDL_DestroyRenderer(r); }));
        }
        log("Screen::open >>> drawing in software: %s", SDL_GetError());
    }
    return std::make_unique<SoftwareScreen>(window);
}

}  // namespace engine
