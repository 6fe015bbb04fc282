#include <SDL.h>
#include <SDL_syswm.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Engine/Window/SharedMemoryPresent.h"
#include "Tools/RealTime.h"

#if defined(ZOZI_HAS_XCB_SHM)
#include <xcb/xcb.h>
#endif

using namespace engine;

namespace {

#if defined(ZOZI_HAS_XCB_SHM)

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr std::uint32_t kColour = 0xffffff;

// A window of the X display, with a connection of the test's own that reads back what the window shows.
class ShownWindow {
public:
    ShownWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
        m_window.reset(SDL_CreateWindow("present", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN), SDL_DestroyWindow);
        m_connection.reset(xcb_connect(nullptr, nullptr), xcb_disconnect);
        if (!m_window || xcb_connection_has_error(m_connection.get())) m_window.reset();
    }
    ~ShownWindow() {
        m_window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window() const { return m_window.get(); }

    // The window's pixels, as the display has them.
    std::vector<std::uint32_t> pixels() const {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_GetWindowWMInfo(m_window.get(), &info);
        xcb_get_image_reply_t* reply =
            xcb_get_image_reply(m_connection.get(),
                                xcb_get_image(m_connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, info.info.x11.window, 0, 0,
                                              kWidth, kHeight, ~0u),
                                nullptr);
        if (!reply) return {};
        const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply));
        std::vector<std::uint32_t> pixels(data, data + xcb_get_image_data_length(reply) / sizeof(std::uint32_t));
        std::free(reply);
        for (auto& pixel : pixels) pixel &= kColour;
        return pixels;
    }

    // Waits until the window shows `picture`, which the display may take a moment to draw.
    bool shows(const Image& picture) const {
        std::vector<std::uint32_t> expected(picture.pixels.begin(), picture.pixels.end());
        for (auto& pixel : expected) pixel &= kColour;
        const auto end = std::chrono::steady_clock::now() + scaledToTheMachine(std::chrono::seconds(5));
        while (pixels() != expected) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::yield();
        }
        return true;
    }

    // While the test holds the display, it serves no other connection.
    void holdDisplay() const {
        xcb_grab_server(m_connection.get());
        std::free(xcb_get_input_focus_reply(m_connection.get(), xcb_get_input_focus(m_connection.get()), nullptr));
    }
    void releaseDisplay() const {
        xcb_ungrab_server(m_connection.get());
        xcb_flush(m_connection.get());
    }

private:
    std::shared_ptr<SDL_Window> m_window;
    std::shared_ptr<xcb_connection_t> m_connection;
};

void paint(Image& picture, const Rect& area, std::uint32_t colour) {
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.top()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x)
            picture.pixels[static_cast<std::size_t>(y) * picture.width + x] = 0xff000000 | colour;
    }
}

// Small frames fill the shared memory again and again, with large frames and overlapping areas between them; after
// each the window must show the picture, wherever in the memory its areas were written.
TEST(SharedMemoryPresent, TheWindowShowsEveryFrameWhateverItsAreas) {
    ShownWindow shown;
    if (!shown.window()) GTEST_SKIP() << "no X display";
    const auto present = SharedMemoryPresent::open(shown.window());
    if (!present) GTEST_SKIP() << "the display shares no memory";
    ASSERT_EQ(present->size(), Size(kWidth, kHeight));

    Image picture(kWidth, kHeight);
    const Rect whole({}, picture.size());
    paint(picture, whole, 0x204060);
    ASSERT_TRUE(present->show(picture, std::vector{whole}));
    ASSERT_TRUE(shown.shows(picture)) << "the first frame";

    for (int frame = 1; frame < 90; ++frame) {
        const auto colour = static_cast<std::uint32_t>(frame * 0x0b1d2f) & kColour;
        std::vector<Rect> areas;
        if (frame % 30 == 0) {
            // More than half of the window.
            areas = {Rect(10, 10, 300, 150)};
        } else if (frame % 45 == 0) {
            // Overlapping, and more than the window in all.
            areas = {whole, Rect(0, 0, kWidth, kHeight / 2), whole};
        } else {
            areas = {Rect(frame * 7 % 280, frame * 3 % 170, 33, 21), Rect(frame * 11 % 250, frame * 5 % 150, 57, 40)};
        }
        for (const Rect& area : areas) paint(picture, area, colour + static_cast<std::uint32_t>(area.width));
        ASSERT_TRUE(present->show(picture, areas));
        ASSERT_TRUE(shown.shows(picture)) << "frame " << frame;
    }
}

// Whether the thread `id` of this process is asleep, as while it waits for the display.
bool isAsleep(pid_t id) {
    std::ifstream file("/proc/self/task/" + std::to_string(id) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    const auto end = stat.rfind(')');
    return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] == 'S';
}

// Frames of one area each, every area on a tile of its own, fill one half of the shared memory, then the other, and
// then the first again, while the display reads none of them. The present must wait for the display rather than write
// over a frame that it has not read, which would show the pixels of a later frame on an earlier frame's tile.
TEST(SharedMemoryPresent, WaitsForTheDisplayBeforeWritingOverAFrameItHasNotRead) {
    ShownWindow shown;
    if (!shown.window()) GTEST_SKIP() << "no X display";
    const auto present = SharedMemoryPresent::open(shown.window());
    if (!present) GTEST_SKIP() << "the display shares no memory";

    Image picture(kWidth, kHeight);
    const Rect whole({}, picture.size());
    paint(picture, whole, 0x102030);
    ASSERT_TRUE(present->show(picture, std::vector{whole}));
    ASSERT_TRUE(shown.shows(picture));

    constexpr int kTileWidth = 40, kTileHeight = 25;
    constexpr int kColumns = kWidth / kTileWidth;
    constexpr int kTilesInAHalf = kWidth * kHeight / 2 / (kTileWidth * kTileHeight);
    const auto tile = [&](int index) {
        return Rect(index % kColumns * kTileWidth, index / kColumns * kTileHeight, kTileWidth, kTileHeight);
    };
    shown.holdDisplay();
    std::atomic<int> sent = 0;
    std::atomic<bool> isDone = false;
    const pid_t game = gettid();
    std::thread releaser([&] {
        while (!isDone && !(sent > 2 * kTilesInAHalf && isAsleep(game))) std::this_thread::yield();
        shown.releaseDisplay();
    });
    for (int frame = 0; frame < 3 * kTilesInAHalf; ++frame) {
        // The third round paints the tiles of the second again.
        const Rect area = tile(frame < 2 * kTilesInAHalf ? frame : frame - kTilesInAHalf);
        paint(picture, area, static_cast<std::uint32_t>(0x405060 + frame * 0x030507) & kColour);
        ++sent;
        EXPECT_TRUE(present->show(picture, std::vector{area}));
    }
    isDone = true;
    releaser.join();
    EXPECT_TRUE(shown.shows(picture));
}

#endif

}  // namespace
