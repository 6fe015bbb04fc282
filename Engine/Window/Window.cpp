/*
 * Opens an SDL window, turns its events into touches, keys and text for the stage's input(), and
 * paces frames that are drawn again only after a change. Each turn of run() takes the events,
 * steps the stage unless it is paused, draws if needed and sleeps until a due time. Drawing and
 * mouse positions share one mapping, pictureArea(), which centres the stage in the window at its
 * own proportions. Stage y grows upward and window y downward, so both directions of the mapping
 * flip it.
 */
#include "Engine/Window/Window.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Window/FrameWait.h"
#include "Engine/Window/Screen.h"

namespace engine {
namespace {

// After a stall the game slows down rather than jumps.
constexpr float kLongestFrame = 0.25f;

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return Key::Other;
    }
}

// Looked up through the Stage on each call, so the window keeps no pointer to the router.
InputRouter& input() {
    return Stage::getInstance()->input();
}

// SDL may fall back to its offscreen driver, which counts as no display unless SDL_VIDEODRIVER is
// set. Call this only after video has started, since the driver's name is null before that; the
// constructor's || keeps this order.
bool hasRealDisplay() {
    return SDL_getenv("SDL_VIDEODRIVER") || std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

}  // namespace

Window::Window(const std::string& title, Size size) {
    // Hints come before SDL_InitSubSystem, because SDL reads the screensaver one while video
    // starts.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !hasRealDisplay())
        throw std::runtime_error("there is no display to open a window on");
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, SDL_WINDOW_RESIZABLE),
                   SDL_DestroyWindow);
    if (!m_window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    m_screen = Screen::open(m_window);
    m_frameWait = std::make_unique<FrameWait>(m_window.get());
    // The stage gets its size first: pictureArea() divides by windowSize().
    Stage::getInstance()->setWindowSize(size);
    Stage::getInstance()->setShownPixels(pictureArea().size());
}

// Defined here because Screen and FrameWait are incomplete types in the header, where unique_ptr
// could not delete them.
Window::~Window() = default;

void Window::setIcon(const ImagePtr& icon) {
    if (!icon) return;
    // The surface borrows the icon's pixels, four bytes each, and freeing it leaves them alone.
    // SDL keeps its own copy for the window.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon->pixels.data()), icon->width, icon->height,
                                           32, icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::run() {
    using std::chrono::steady_clock;
    const auto interval =
        std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<float>(kFrameInterval));
    const Stage& stage = *Stage::getInstance();

    for (auto lastFrame = steady_clock::now(), due = lastFrame; !stage.wantsToQuit();) {
        handleEvents();
        const auto now = steady_clock::now();
        // Measured during a pause too, so the first step after it does not cover the whole pause.
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        if (!stage.isPaused()) advanceFrame(std::min(elapsed.count(), kLongestFrame));
        showFrame();
        finishFrame();
        if (!std::exchange(m_hasShownFrame, true)) log("Window::run >>> first frame shown");
        // A late frame moves the schedule instead of being caught up. With an interval of 16 ms, a
        // due time of 100 and now at 150, the next due time is 150, not 116.
        sleepUntil(due = std::max(due + interval, now));
    }
}

void Window::showFrame() {
    followFocus();
    // The order of the test matters: while minimized, takeChanged() is not called, so the change
    // is not taken by a frame that nobody draws.
    if (!m_isMinimized && Stage::takeChanged()) draw();
}

void Window::sleepUntil(std::chrono::steady_clock::time_point due) {
    m_frameWait->sleepUntil(due);
}

void Window::handleEvents() {
    if (!m_frameWait->shouldAsk()) return;
    bool hadEvents = false;
    for (SDL_Event event; SDL_PollEvent(&event); hadEvents = true) handle(event);
    // FrameWait learns whether asking brought anything; hadEvents turns true only after an event
    // was handled.
    m_frameWait->asked(hadEvents);
}

void Window::handle(const SDL_Event& event) {
    TextReceiver* focus = input().getFocus();
    switch (event.type) {
        case SDL_QUIT: return Stage::getInstance()->quit();
        case SDL_WINDOWEVENT: return handleWindowChange(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_MOUSEMOTION: return input().touchMoved(toStage(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input().wheel(toStage(event.wheel.mouseX, event.wheel.mouseY),
                                 event.wheel.preciseY - event.wheel.preciseX);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input().touchBegan(toStage(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input().touchEnded(toStage(event.button.x, event.button.y));
            return;
        case SDL_TEXTINPUT:
            if (focus) focus->onText(event.text.text);
            return;
        case SDL_TEXTEDITING:
            if (focus) focus->onComposition(event.edit.text);
            return;
    }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym.sym);
    const bool isPaste = event.keysym.sym == SDLK_v && event.keysym.mod & KMOD_CTRL;
    if (event.type == SDL_KEYUP) {
        // A phone has no other key that reaches the game, and some screens close on any key.
        if (key == Key::Back) input().keyReleased(key);
    } else if (isPaste && input().getFocus()) {
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        input().getFocus()->onText(text.get());
    } else {
        input().keyPressed(key);
    }
}

void Window::handleWindowChange(const SDL_WindowEvent& event) {
    Stage::markChanged();
    m_screen->forgetShown();
    Stage::getInstance()->setShownPixels(pictureArea().size());
    const bool isMinimized = SDL_GetWindowFlags(SDL_GetWindowFromID(event.windowID)) & SDL_WINDOW_MINIMIZED;
    if (std::exchange(m_isMinimized, isMinimized) == isMinimized) return;
    input().touchCancelled();
    if (const auto& hook = isMinimized ? onMinimized : onRestored) hook();
}

// The input method runs only while something takes text, and shows its candidates beside it.
void Window::followFocus() {
    const TextReceiver* focus = input().getFocus();
    if ((focus != nullptr) == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!focus) return SDL_StopTextInput();

    const Rect picture = pictureArea();
    const float scale = picture.width / windowSize().width;
    const Rect box = Transform{scale, 0, 0, -scale, picture.x, picture.top()}.boundsOf(focus->getTextArea());
    const SDL_Rect area{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                        static_cast<int>(box.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void Window::draw() {
    m_screen->show([picture = pictureArea()](Canvas& canvas) { Stage::getInstance()->render(canvas, picture); });
}

Rect Window::pictureArea() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    const Size picture = windowSize() * std::min(width / windowSize().width, height / windowSize().height);
    return {{std::round((width - picture.width) / 2), std::round((height - picture.height) / 2)}, picture};
}

Vec2 Window::toStage(int x, int y) const {
    const Rect picture = pictureArea();
    return Vec2{x - picture.x, picture.top() - y} * (windowSize().width / picture.width);
}

}  // namespace engine
