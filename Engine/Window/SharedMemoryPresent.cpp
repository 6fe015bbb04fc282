#include "Engine/Window/SharedMemoryPresent.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(ZOZI_HAS_XCB_SHM)

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

constexpr std::uint8_t kDepth = 24;
constexpr std::uint8_t kBitsPerPixel = 32;
// A half of the shared memory takes at most this many frames before the other half takes its turn, so that the
// display's errors, read at each change of turn, are noticed within a second.
constexpr int kMostFramesInAHalf = 60;

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply* reply) {
    return {reply, &std::free};
}

// Whether the window's pixels are four bytes each, blue first, as the picture's are.
bool takesPicturePixels(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry = own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const auto attributes =
        own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!geometry || !attributes || geometry->depth != kDepth) return false;

    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    bool hasFormat = false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        hasFormat |= format.data->depth == kDepth && format.data->bits_per_pixel == kBitsPerPixel;
    if (!hasFormat) return false;

    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth)) {
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual)) {
                if (visual.data->visual_id != attributes->visual) continue;
                return visual.data->red_mask == 0xff0000 && visual.data->green_mask == 0xff00 &&
                       visual.data->blue_mask == 0xff;
            }
        }
    }
    return false;
}

class XcbSharedMemoryPresent : public SharedMemoryPresent {
public:
    XcbSharedMemoryPresent(SDL_Window* window, xcb_connection_t* connection, xcb_window_t target)
        : m_sdlWindow(window), m_connection(connection), m_window(target), m_context(xcb_generate_id(connection)) {
        const std::uint32_t noExposures = 0;
        xcb_create_gc(m_connection, m_context, m_window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }

    ~XcbSharedMemoryPresent() override {
        dropSegment();
        xcb_free_gc(m_connection, m_context);
        xcb_disconnect(m_connection);
    }

    Size size() const override {
        int width = 0, height = 0;
        SDL_GetWindowSizeInPixels(m_sdlWindow, &width, &height);
        return {width, height};
    }

    bool show(const Image& picture, std::span<const Rect> areas) override {
        if (m_isBroken) return false;
        if (!hasSegmentFor(picture) && !makeSegment(picture.width, picture.height)) return refused("no shared memory");

        const std::size_t room = static_cast<std::size_t>(m_segment->width) * m_segment->height, half = room / 2;
        std::size_t pixels = 0;
        for (const Rect& area : areas)
            pixels += static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height);
        if (pixels <= half) {
            if (m_used + pixels > half || m_framesInHalf == kMostFramesInAHalf) moveToTheOtherHalf();
            for (const Rect& area : areas) m_used += putPacked(picture, area, m_half * half + m_used);
            ++m_framesInHalf;
            m_isHalfUnmarked = true;
        } else {
            waitUntilAllIsRead();
            if (pixels <= room) {
                std::size_t at = 0;
                for (const Rect& area : areas) at += putPacked(picture, area, at);
            } else {
                // Areas that overlap may add up to more than the window: they are written where they lie.
                for (const Rect& area : areas) putInPlace(picture, area);
            }
            // The whole memory is in use until the display has read this frame.
            m_marks[0] = xcb_get_input_focus(m_connection);
            m_half = 1;
            m_used = half;
        }
        if (m_isBroken) return false;
        xcb_flush(m_connection);
        return !xcb_connection_has_error(m_connection) || refused("the connection broke");
    }

    bool attach(int width, int height) { return makeSegment(width, height); }

private:
    struct Segment {
        xcb_shm_seg_t id;
        std::uint32_t* pixels;
        int width;
        int height;
    };

    // Writes the area's rows one after the other into the memory from the pixel `at` on, and gives how many pixels
    // that took. The rows of a small area then lie on a few pages, where in the picture each row lies on another.
    std::size_t putPacked(const Image& picture, const Rect& area, std::size_t at) {
        const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
        const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
        std::uint32_t* to = m_segment->pixels + at;
        for (int row = top; row < top + height; ++row, to += width)
            std::memcpy(to, picture.pixels.data() + static_cast<std::size_t>(row) * picture.width + left,
                        width * sizeof(std::uint32_t));
        xcb_shm_put_image(m_connection, m_window, m_context, width, height, 0, 0, width, height, left, top, kDepth,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m_segment->id, at * sizeof(std::uint32_t));
        return static_cast<std::size_t>(width) * height;
    }

    void putInPlace(const Image& picture, const Rect& area) {
        const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
        const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
        for (int row = top; row < top + height; ++row) {
            const std::size_t first = static_cast<std::size_t>(row) * picture.width + left;
            std::memcpy(m_segment->pixels + first, picture.pixels.data() + first, width * sizeof(std::uint32_t));
        }
        xcb_shm_put_image(m_connection, m_window, m_context, picture.width, picture.height, left, top, width, height,
                          left, top, kDepth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m_segment->id, 0);
    }

    bool hasSegmentFor(const Image& picture) const {
        return m_segment && m_segment->width == picture.width && m_segment->height == picture.height;
    }

    // Frames that change little take turns in the two halves of the memory. A half is written again only once the
    // display has said that it read the frames of its last turn, which it said long before, during the other's turn.
    void moveToTheOtherHalf() {
        markTheHalf();
        m_half = 1 - m_half;
        take(m_marks[m_half]);
        m_used = 0;
        m_framesInHalf = 0;
    }

    void waitUntilAllIsRead() {
        markTheHalf();
        take(m_marks[0]);
        take(m_marks[1]);
        m_used = 0;
        m_framesInHalf = 0;
    }

    // The reply to a request sent after the puts comes once the display has read them.
    void markTheHalf() {
        if (std::exchange(m_isHalfUnmarked, false)) m_marks[m_half] = xcb_get_input_focus(m_connection);
    }

    void take(std::optional<xcb_get_input_focus_cookie_t>& mark) {
        if (!mark) return;
        const auto sequence = std::exchange(mark, std::nullopt)->sequence;
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (!xcb_poll_for_reply(m_connection, sequence, &reply, &error))
            reply = xcb_get_input_focus_reply(m_connection, {sequence}, &error);
        std::free(reply);
        std::free(error);
        // Nothing else comes on this connection but the errors of the puts.
        while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection)) {
            if (event->response_type == 0) m_hadError = true;
            std::free(event);
        }
        if (m_hadError) refused("the display refused a picture");
    }

    bool makeSegment(int width, int height) {
        dropSegment();
        const std::size_t bytes = static_cast<std::size_t>(width) * height * sizeof(std::uint32_t);
        if (bytes == 0) return false;
        const int memory = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (memory < 0) return false;
        void* pixels = shmat(memory, nullptr, 0);
        const bool isMapped = pixels != reinterpret_cast<void*>(-1);
        const xcb_shm_seg_t id = xcb_generate_id(m_connection);
        const bool isShared =
            isMapped && !own(xcb_request_check(m_connection, xcb_shm_attach_checked(m_connection, id, memory, 0)));
        // Marked for removal now, the memory goes when both sides have let go of it, even if this program dies.
        shmctl(memory, IPC_RMID, nullptr);
        if (!isShared) {
            if (isMapped) shmdt(pixels);
            return false;
        }
        m_segment = Segment{id, static_cast<std::uint32_t*>(pixels), width, height};
        return true;
    }

    void dropSegment() {
        waitUntilAllIsRead();
        if (!m_segment) return;
        xcb_shm_detach(m_connection, m_segment->id);
        xcb_flush(m_connection);
        shmdt(m_segment->pixels);
        m_segment.reset();
    }

    bool refused(const char* why) {
        if (!std::exchange(m_isBroken, true)) log("SharedMemoryPresent >>> %s; showing frames through SDL", why);
        return false;
    }

    SDL_Window* m_sdlWindow;
    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    xcb_gcontext_t m_context;
    std::optional<Segment> m_segment;
    // For each half, the request after the puts that read it, until its reply is taken.
    std::optional<xcb_get_input_focus_cookie_t> m_marks[2];
    int m_half = 0;
    // The pixels written in this half since its turn began.
    std::size_t m_used = 0;
    int m_framesInHalf = 0;
    // Whether puts that read this half were sent after its last mark.
    bool m_isHalfUnmarked = false;
    bool m_hadError = false;
    bool m_isBroken = false;
};

}  // namespace

std::unique_ptr<SharedMemoryPresent> SharedMemoryPresent::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    // The same display as SDL's, on a connection whose replies and errors nobody else reads.
    xcb_connection_t* connection = xcb_connect(DisplayString(info.info.x11.display), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    const auto version = own(xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
    if (!version || !takesPicturePixels(connection, info.info.x11.window)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    auto present = std::make_unique<XcbSharedMemoryPresent>(window, connection, info.info.x11.window);
    const Size size = present->size();
    // A display on another machine cannot reach this memory.
    if (!present->attach(static_cast<int>(size.width), static_cast<int>(size.height))) return nullptr;
    return present;
}

}  // namespace engine

#else

namespace engine {

std::unique_ptr<SharedMemoryPresent> SharedMemoryPresent::open(SDL_Window*) {
    return nullptr;
}

}  // namespace engine

#endif
