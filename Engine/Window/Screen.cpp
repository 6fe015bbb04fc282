/*
 * Shows frames in an SDL window by one of two means, chosen once when the screen is opened. The
 * software screen draws into a kept picture that reports the changed areas, and sends those
 * through shared memory or, when that is not available or refuses a frame, through SDL's window
 * surface. The GPU screen draws every frame whole. When the target may have lost the last frame,
 * the kept picture must forget it.
 */
#include "Engine/Window/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/DrawingList.h"
#include "Engine/Graphics/GpuCanvas.h"
#include "Engine/Graphics/SoftwareCanvas.h"
#include "Engine/Window/SharedMemoryPresent.h"

namespace engine {
namespace {

class SoftwareScreen : public Screen {
public:
    explicit SoftwareScreen(std::shared_ptr<SDL_Window> window)
        : m_window(std::move(window)), m_present(SharedMemoryPresent::open(m_window.get())) {
        // Has to precede the first SDL_GetWindowSurface, when SDL chooses how to back the surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    void show(const std::function<void(Canvas&)>& draw) override {
        if (m_present) {
            const Size size = m_present->size();
            if (size.width < 1 || size.height < 1) return;
            const auto changed = m_picture.update(size, draw);
            if (changed.empty() || m_present->show(m_picture.image(), changed)) return;
            // The display would not take it: this frame and the ones after go through SDL.
            m_present.reset();
            m_picture.forget();
        }
        // After a refusal `draw` runs a second time for the same frame, so it must give the same
        // result when repeated.
        showThroughSdl(draw);
    }

    void forgetShown() override { m_picture.forget(); }

private:
    void showThroughSdl(const std::function<void(Canvas&)>& draw) {
        SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
        if (!surface) return;
        // A new surface, as after a resize, holds nothing yet.
        if (std::exchange(m_surface, surface) != surface) m_picture.forget();
        const auto changed = m_picture.update(Size{surface->w, surface->h}, draw);
        if (changed.empty()) return;

        const Image& frame = m_picture.image();
        std::vector<SDL_Rect> areas;
        for (const Rect& area : changed) {
            const SDL_Rect& pixels =
                areas.emplace_back(SDL_Rect{static_cast<int>(area.x), static_cast<int>(area.y),
                                            static_cast<int>(area.width), static_cast<int>(area.height)});
            // The picture is counted in pixels and the surface in bytes, with rows that may be
            // padded. The area at (10, 2) starts at pixel 210 of a picture 100 wide, and at byte
            // 840 of a surface with a pitch of 400 and 4 bytes a pixel.
            const auto* from = frame.pixels.data() + static_cast<std::size_t>(pixels.y) * frame.width + pixels.x;
            auto* to = static_cast<std::uint8_t*>(surface->pixels) +
                       static_cast<std::size_t>(pixels.y) * surface->pitch + pixels.x * surface->format->BytesPerPixel;
            // Despite its name, SDL's RGB888 takes four bytes a pixel.
            SDL_ConvertPixels(pixels.w, pixels.h, SDL_PIXELFORMAT_RGB888, from, frame.width * sizeof *from,
                              surface->format->format, to, surface->pitch);
        }
        SDL_UpdateWindowSurfaceRects(m_window.get(), areas.data(), static_cast<int>(areas.size()));
    }

    // Declared before m_present, which is opened from it and so must be initialised after it and
    // destroyed before it.
    std::shared_ptr<SDL_Window> m_window;
    std::unique_ptr<SharedMemoryPresent> m_present;
    // Belongs to SDL; kept only to compare, so that a new surface is noticed.
    SDL_Surface* m_surface = nullptr;
    KeptPicture m_picture;
};

class GpuScreen : public Screen {
public:
    explicit GpuScreen(const std::shared_ptr<SDL_Renderer>& renderer) : m_renderer(renderer), m_canvas(renderer) {}

    // Nothing is kept between frames, so forgetShown needs no override here.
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
    // When the variable is set, any value but "gpu" means software, and the devices are not looked
    // at.
    if (const char* choice = SDL_getenv("ZOZI_RENDERER")) return std::string_view(choice) == "gpu";
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri/renderD128", ignored) || std::filesystem::exists("/dev/nvidia0", ignored);
}

}  // namespace

std::unique_ptr<Screen> Screen::open(const std::shared_ptr<SDL_Window>& window) {
    if (wantsGpu()) {
        if (auto* renderer =
                SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
            // The deleter holds the window, so the window outlives its renderer.
            return std::make_unique<GpuScreen>(
                std::shared_ptr<SDL_Renderer>(renderer, [window](auto* r) { SDL_DestroyRenderer(r); }));
        }
        // A renderer that cannot be created is no failure of the whole: the software screen takes
        // over.
        log("Screen::open >>> drawing in software: %s", SDL_GetError());
    }
    return std::make_unique<SoftwareScreen>(window);
}

}  // namespace engine
