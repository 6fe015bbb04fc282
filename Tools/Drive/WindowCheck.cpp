/*
 * Runs the game's frames through a real X window and looks at the result over a second connection
 * to the display. After a frame, afterFrame() either maps a minimised window again or has
 * compare() set the pixels read back against the scene drawn afresh, and may then have
 * changeTheWindow() disturb the window. An optional thread disturbs it too, at any moment; it
 * shares the comparison's mutex and leaves its frame number in an atomic. Both kinds of change put
 * off comparing until the game has had time to catch up. Built without the X libraries, the
 * constructor throws.
 */
#include "Tools/Drive/WindowCheck.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Engine/Core/Format.h"
#include "Engine/Graphics/SoftwareCanvas.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Window/Window.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/FrameCheck.h"
#include "Tools/RealTime.h"

#if defined(ZOZI_HAS_XCB_SHM)

#include <SDL.h>
#include <SDL_syswm.h>
#include <xcb/xcb.h>

using namespace engine;

namespace {

// How long the display may take, in real time, to show a frame that it has been given, on an idle machine.
constexpr auto kDisplayPatience = std::chrono::seconds(2);
// Masks a pixel read back to its low 24 bits, so that whatever the display leaves in the top byte
// is dropped.
constexpr std::uint32_t kColour = 0x00ffffff;

// XCB allocates its replies with malloc and leaves them to the caller, so they go back through
// free. A null reply is fine: unique_ptr calls no deleter for it.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply* reply) {
    return {reply, &std::free};
}

}  // namespace

// One connection with the window it looks at, closed on destruction. The game's thread and the
// covering thread have one each; the window's id is filled in after construction.
struct WindowCheck::Display {
    explicit Display(xcb_connection_t* connection) : connection(connection) {
        // The first screen of the setup. The pointer leads into the connection's own data, so it
        // is good for as long as the connection is open.
        screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    }
    ~Display() { xcb_disconnect(connection); }

    // Once the reply comes, the display has done all that was asked before, and sent the window its events.
    void sync() const { std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); }

    // Viewable means that the window and all its ancestors are mapped. No reply counts as not
    // mapped.
    bool isMapped() const {
        const auto attributes =
            own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Where the window lies on the screen, in pixels.
    Rect area() const {
        const auto geometry = own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        // An empty area stands for no answer; compare() and coverMeanwhile() then leave out their
        // turn.
        if (!geometry) return {};
        return {{static_cast<float>(geometry->x), static_cast<float>(geometry->y)},
                Size{static_cast<float>(geometry->width), static_cast<float>(geometry->height)}};
    }

    Size screenSize() const { return Size{screen->width_in_pixels, screen->height_in_pixels}; }

    // The values must follow the order of the mask's bits from the lowest: x, y, width, height.
    // The sync means that the server has dealt with the request on return.
    void configure(std::uint16_t mask, std::initializer_list<std::uint32_t> values) const {
        const std::vector<std::uint32_t> list(values);
        xcb_configure_window(connection, window, mask, list.data());
        sync();
    }

    xcb_connection_t* connection;
    xcb_screen_t* screen = nullptr;
    xcb_window_t window = 0;
};

// A name in the environment is not enough, so a connection is tried. xcb_connect returns an object
// even when it fails, and that too must be disconnected.
bool WindowCheck::hasDisplay() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return false;
    xcb_connection_t* connection = xcb_connect(name, nullptr);
    const bool isReached = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return isReached;
}

WindowCheck::WindowCheck(Options options) : m_options(options), m_random(options.seed) {
    const Size size = windowSize();
    m_window = std::make_unique<engine::Window>("zozi", size);
    // The handlers look up the public callbacks when they are called, so the owner may set these
    // after construction.
    m_window->onMinimized = [this] {
        if (onMinimized) onMinimized();
    };
    m_window->onRestored = [this] {
        if (onRestored) onRestored();
    };
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know its layout, so it must be filled in before the
    // call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(m_window->sdlWindow(), &info) || info.subsystem != SDL_SYSWM_X11)
        throw DriveError("the window is not on an X display");
    m_display = std::make_unique<Display>(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(m_display->connection)) throw DriveError("cannot reach the X display");
    m_display->window = static_cast<xcb_window_t>(info.info.x11.window);
    m_nextChange = m_options.framesBetweenChanges;
    // The window is mapped once SDL has been told that it is.
    for (int tries = 0; tries < 100 && !m_display->isMapped(); ++tries) {
        m_window->handleEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Started last, as the thread reads m_display and its window, which must be in place by then.
    if (m_options.coveredMeanwhileEvery > 0)
        m_meanwhile = std::jthread([this](const std::stop_token& stop) { coverMeanwhile(stop); });
}

// Defined here, where Display and Window are complete types. m_meanwhile is declared last and so
// destroyed first: its destructor asks the thread to stop and joins it while the mutex, the
// atomics and the display it uses still exist.
WindowCheck::~WindowCheck() = default;

void WindowCheck::beforeFrame() {
    m_window->handleEvents();
}

void WindowCheck::afterFrame() {
    // The covering thread reads the frame's number from the atomic copy, since m_frames is a plain
    // int that belongs to the game's thread.
    m_frameNow = ++m_frames;
    m_window->showFrame();
    // A minimised window counts down here, and the catching up starts from its mapping, not its
    // unmapping. Unmapped at frame 90 for 2 frames, it is mapped at 92 and first compared at 113,
    // if nothing else touches it. That first comparison comes whether or not comparedEvery divides
    // the frame's number. m_lastChange starts at -20, so frame 1 is compared as well.
    if (m_framesUnmapped > 0 && --m_framesUnmapped == 0) {
        xcb_map_window(m_display->connection, m_display->window);
        m_display->sync();
        m_lastChange = m_frames;
    } else if (const int sinceChange = m_frames - lastChange();
               m_framesUnmapped == 0 && (sinceChange == kFramesToCatchUp + 1 ||
                                         (sinceChange > kFramesToCatchUp && m_frames % m_options.comparedEvery == 0))) {
        compare();
    }
    // Comes after the comparison, so that a change made now cannot spoil the frame just checked. A
    // minimised window is left alone until it is mapped again.
    if (m_options.framesBetweenChanges > 0 && m_frames >= m_nextChange && m_framesUnmapped == 0) changeTheWindow();
    // As the frame loop does after its sleep.
    m_window->sleepUntil(std::chrono::steady_clock::now());
}

Image WindowCheck::shown(Size size) const {
    Image pixels(static_cast<int>(size.width), static_cast<int>(size.height));
    const auto reply = own(xcb_get_image_reply(
        m_display->connection,
        xcb_get_image(m_display->connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_display->window, 0, 0,
                      static_cast<std::uint16_t>(size.width), static_cast<std::uint16_t>(size.height), ~0u),
        nullptr));
    // The server refuses the request when the window is not viewable or reaches outside the
    // screen, and a display with fewer than 32 bits to a pixel sends too little data. Either gives
    // an empty image instead of a read past the reply's end.
    if (!reply || static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) < pixels.pixels.size() * 4)
        return Image(0, 0);
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
    for (std::size_t at = 0; at < pixels.pixels.size(); ++at) pixels.pixels[at] = data[at] & kColour;
    return pixels;
}

void WindowCheck::compare() {
    // The covering thread holds this lock from before its change until the change is marked. So a
    // change is either marked by now, and seen by the test below, or waits until the comparison is
    // over.
    const std::lock_guard comparing(m_comparing);
    // Covered meanwhile, since the frame was shown.
    if (m_frames - lastChange() <= kFramesToCatchUp) return;
    const Rect onScreen = m_display->area();
    // The display keeps no pixels of a window outside the screen.
    const Size screen = m_display->screenSize();
    if (onScreen.isEmpty() || onScreen.x < 0 || onScreen.y < 0 || onScreen.right() > screen.width ||
        onScreen.top() > screen.height) {
        return;
    }
    const Size size = onScreen.size();
    ++m_framesCompared;
    if (m_whole.size() != size) m_whole = Image(static_cast<int>(size.width), static_cast<int>(size.height));
    // The picture is kept from one comparison to the next, so the last one is wiped to opaque
    // black before the scene is drawn.
    fillPixels(m_whole.pixels.data(), m_whole.pixels.size(), 0xff000000);
    {
        SoftwareCanvas canvas(m_whole);
        Stage::getInstance()->render(canvas, m_window->pictureArea());
    }
    Image window = shown(size);
    if (FrameCheck::differencesBetween(window, m_whole) == 0) return;
    // The display may not have drawn all that it was given yet.
    const auto end = std::chrono::steady_clock::now() + scaledToTheMachine(kDisplayPatience);
    int differences = 0;
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        window = shown(size);
        differences = FrameCheck::differencesBetween(window, m_whole);
    } while (differences > 0 && std::chrono::steady_clock::now() < end);
    if (differences == 0) {
        ++m_framesShownLate;
        return;
    }
    // The later mark tells whose change came last, so the message names the covering thread's when
    // it came after those made between frames.
    if (m_lastChangeMeanwhile > m_lastChange) m_lastChangeName = "covered or exposed meanwhile";
    const std::string file = FrameCheck::saveDifference(m_frames, window, m_whole);
    throw DriveError(
        format("frame %d: the window on the display does not show the scene drawn whole (%d frames after "
               "the window was last %s), %d pixels apart%s",
               m_frames, m_frames - m_lastChange, m_lastChangeName, differences,
               !file.empty() ? ": see " + file : " (the picture could not be written)"));
}

// What a window manager, another window or a screenshot tool may do to the window between two frames.
void WindowCheck::changeTheWindow() {
    xcb_connection_t* connection = m_display->connection;
    const xcb_window_t window = m_display->window;
    const Rect area = m_display->area();
    const Size screen = m_display->screenSize();
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(m_random); };
    // From half the average to one and a half times it: with 90, the next change falls 45 to 135
    // frames from now. Both ends of between() are included.
    m_nextChange = m_frames + between(m_options.framesBetweenChanges / 2, m_options.framesBetweenChanges * 3 / 2);
    switch (between(0, 6)) {
        case 0: {
            // Covered for a moment by another window, whose pixels stay until the game draws its own again.
            const xcb_window_t cover = xcb_generate_id(connection);
            // The values follow the mask's bit order: the background's colour, then
            // override-redirect, which keeps a window manager from framing or placing the cover.
            const std::uint32_t values[]{0xff00ff & static_cast<std::uint32_t>(between(0, 0xffffff)), 1};
            const int width = between(40, static_cast<int>(area.width)),
                      height = between(40, static_cast<int>(area.height));
            // The offset is drawn from what the cover leaves free, so it lies within the window:
            // 300 wide over 800, it starts 0 to 500 from the left.
            xcb_create_window(connection, XCB_COPY_FROM_PARENT, cover, m_display->screen->root,
                              static_cast<std::int16_t>(area.x + between(0, static_cast<int>(area.width) - width)),
                              static_cast<std::int16_t>(area.y + between(0, static_cast<int>(area.height) - height)),
                              static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                              XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
            xcb_map_window(connection, cover);
            m_display->sync();
            xcb_destroy_window(connection, cover);
            m_lastChangeName = "covered";
            break;
        }
        case 1:
            // Told that it must draw itself again, as after a screenshot tool's own window has gone.
            xcb_clear_area(connection, 1, window, 0, 0, 0, 0);
            m_lastChangeName = "exposed";
            break;
        case 2: {
            // Keeps the window wholly on the screen, where compare() can read it. One larger than
            // the screen goes to 0, since the range must not end below its start.
            const int x = between(0, std::max(0, static_cast<int>(screen.width - area.width)));
            const int y = between(0, std::max(0, static_cast<int>(screen.height - area.height)));
            m_display->configure(XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                                 {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)});
            m_lastChangeName = "moved";
            break;
        }
        case 3: {
            // Another size, or its own again.
            const Size size = windowSize();
            const bool isResized = !m_isResized;
            // With an own width of 1000 on a screen of 1920, anything from 600 to 1920, then
            // centred: 600 wide lies at x 660. The next time this case comes up, the window gets
            // its own size back.
            const int width = isResized ? between(static_cast<int>(size.width) * 3 / 5, static_cast<int>(screen.width))
                                        : static_cast<int>(size.width);
            const int height = isResized
                                   ? between(static_cast<int>(size.height) * 3 / 5, static_cast<int>(screen.height))
                                   : static_cast<int>(size.height);
            m_display->configure(
                XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                {static_cast<std::uint32_t>((screen.width - width) / 2),
                 static_cast<std::uint32_t>((screen.height - height) / 2), static_cast<std::uint32_t>(width),
                 static_cast<std::uint32_t>(height)});
            m_isResized = isResized;
            m_lastChangeName = format("resized to %dx%d", width, height);
            break;
        }
        case 4:
            // Minimised: unmapped for a while, as a window manager without icons does, and then mapped again.
            xcb_unmap_window(connection, window);
            // afterFrame() counts these down and maps the window again.
            m_framesUnmapped = between(2, 60);
            m_lastChangeName = "minimised and restored";
            break;
        case 5:
            // The focus taken by another window and then given back.
            xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_display->screen->root, XCB_CURRENT_TIME);
            m_display->sync();
            xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
            m_lastChangeName = "left without focus and given it back";
            break;
        case 6: {
            // Raised above the others, as a click on it does under a window manager.
            const std::uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            m_lastChangeName = "raised";
            break;
        }
    }
    m_display->sync();
    ++m_changes;
    // Holds off comparing for kFramesToCatchUp frames: after a change at frame 90, frame 111 is
    // the first that may be compared.
    m_lastChange = m_frames;
}

// Another program's windows over the game's, or its asking the game to draw itself again, on a connection and a
// thread of its own, at moments that fall anywhere in the game's frames.
void WindowCheck::coverMeanwhile(const std::stop_token& stop) {
    Display display(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(display.connection)) return;
    display.window = m_display->window;
    // A generator of its own, as m_random is used by the game's thread without a lock; this also
    // keeps the timing here from altering the order of the changes drawn there.
    std::mt19937 random(m_options.seed + 1);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    while (!stop.stop_requested()) {
        const int every = m_options.coveredMeanwhileEvery;
        // Slept without the lock, so comparisons can go on. A stop is noticed between rounds, so
        // the destructor may wait out one sleep, up to one and a half times the average.
        std::this_thread::sleep_for(std::chrono::milliseconds(between(every / 2, every * 3 / 2)));
        const std::lock_guard comparing(m_comparing);
        const Rect area = display.area();
        if (area.isEmpty()) continue;
        if (between(0, 1) == 0) {
            xcb_clear_area(display.connection, 1, display.window, 0, 0, 0, 0);
        } else {
            const xcb_window_t cover = xcb_generate_id(display.connection);
            const std::uint32_t values[]{static_cast<std::uint32_t>(between(0, 0xffffff)), 1};
            const int width = between(1, static_cast<int>(area.width)),
                      height = between(1, static_cast<int>(area.height));
            xcb_create_window(display.connection, XCB_COPY_FROM_PARENT, cover, display.screen->root,
                              static_cast<std::int16_t>(area.x + between(0, static_cast<int>(area.width) - width)),
                              static_cast<std::int16_t>(area.y + between(0, static_cast<int>(area.height) - height)),
                              static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                              XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
            xcb_map_window(display.connection, cover);
            display.sync();
            xcb_destroy_window(display.connection, cover);
        }
        display.sync();
        // Marked after the sync and before the lock is let go. If compare() for frame 50 is
        // waiting for the lock, it then finds a change at frame 50 and gives up; the next
        // comparison can come at 71.
        m_lastChangeMeanwhile = m_frameNow.load();
        ++m_changesMeanwhile;
    }
}

#else

// No object comes out of this constructor, so the empty methods below merely satisfy the linker.
// hasDisplay() answers false here, which lets a caller find out without the exception.
WindowCheck::WindowCheck(Options options) : m_options(options) {
    throw DriveError("this build reads back no window");
}

// Empty, yet needed: the unique_ptr's destructor must see a complete type.
struct WindowCheck::Display {};

WindowCheck::~WindowCheck() = default;

bool WindowCheck::hasDisplay() {
    return false;
}

void WindowCheck::beforeFrame() {}

void WindowCheck::afterFrame() {}

#endif
