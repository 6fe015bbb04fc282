/*
 * Plays the game without a person: it launches the application on a headless host, steps it a
 * frame at a time, feeds it touches and keys, and finds what is on screen by caption. Everything
 * that lets game time pass goes through step(), which first waits for background work and brings
 * the server level with the game, then advances the frame and runs the checks. Waits are therefore
 * counted in frames, not in real seconds. Captions are looked up afresh after each frame, since
 * the scene may have changed.
 */
#include "Tools/Drive/Driver.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <thread>

#include "Account/Model/RemoteModel.h"
#include "App/Config/Deployment.h"
#include "App/Framework/AppModel.h"
#include "App/Framework/AppView.h"
#include "App/Framework/SceneStage.h"
#include "App/Launch/Application.h"
#include "App/Model/OnlineParams.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Armature.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Hall/Model/PreloadModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Tools/Drive/FrameCheck.h"
#include "Tools/Drive/WindowCheck.h"
#include "Tools/RealTime.h"
#include "Tools/Sandbox/Sandbox.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// How long, in real time, a frame waits for a transfer before game time goes on without it: under valgrind, where the
// work takes fifty times as long, fifty times as long. Not longer elsewhere, for a test may hold a transfer on purpose,
// and the game gives one up after five seconds of silence.
constexpr auto kPatience = 4s;
std::chrono::milliseconds patience() {
    return RUNNING_ON_VALGRIND ? std::chrono::ceil<std::chrono::milliseconds>(kPatience * buildSlowness()) : kPatience;
}
constexpr int kDragFrames = 12;
constexpr int kMostFramesToStandStill = 120;
// Long enough for the requests that follow a login to be answered and for the hall to slide in.
constexpr float kHallSettleTime = 3.5f;

InputRouter& input() {
    return Stage::getInstance()->input();
}

// Lists a parent before its children. A node that is hidden or scaled to nothing leaves out its
// whole subtree, even children that are visible by their own flags.
void collectShown(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible() || node.getScaleX() == 0 || node.getScaleY() == 0) return;
    found.push_back(&node);
    for (const auto& child : node.getChildren()) collectShown(*child, found);
}

// A box that lies partly outside the window still counts.
bool isInWindow(const Node& node) {
    return node.getWorldBox().intersects({{}, windowSize()});
}

// A game server that the driver does not serve answers in real time. While the game waits on it, for a connect or for
// the answer to what it last sent, a frame is not stepped ahead of the real time since the wait began, so that the
// game's limits on the line give the server the time that they give it in a window. Otherwise the frames go on at the
// driver's pace.
class LinePace {
public:
    void keep(const CCAsyncSocketX& line) {
        if (!isWaiting(line)) {
            m_waitBegan.reset();
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        // Both clocks are noted once, when the wait begins, and kept until isWaiting() turns
        // false.
        if (!m_waitBegan) m_waitBegan = {now, Clock::now()};
        // The real time by which the coming frame may be stepped. When game time has moved three
        // frames since the wait began, the frame is due four intervals after that beginning. If
        // the work has already taken longer, the loop below does not sleep.
        const auto due = m_waitBegan->first +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(Clock::now() + kFrameInterval - m_waitBegan->second));
        while (std::chrono::steady_clock::now() < due && isWaiting(line)) std::this_thread::sleep_for(kLook);
    }

private:
    static constexpr auto kLook = 1ms;

    // Also updates the counts that it compares, so each look in keep()'s loop can notice an
    // answer.
    bool isWaiting(const CCAsyncSocketX& line) {
        const LinkStatus status = line.GetStatus();
        // A new connection is measured from zero, or the counts of the one before would be taken
        // for its own.
        if (line.GetConnectionNumber() != m_connection) {
            m_connection = line.GetConnectionNumber();
            m_received = m_sentWhenAnswered = 0;
        }
        // Whatever arrives counts as the answer to all that was sent so far. With 40 bytes sent
        // and none received the game waits; when 100 arrive, 40 is noted and the wait is over;
        // when the bytes sent reach 60, it waits again.
        if (status.bytesReceived != m_received) {
            m_received = status.bytesReceived;
            m_sentWhenAnswered = status.bytesSent;
        }
        return status.state == LinkState::Connecting ||
               (status.state == LinkState::Connected && status.bytesSent > m_sentWhenAnswered);
    }

    unsigned m_connection = 0;
    std::uint64_t m_received = 0;
    std::uint64_t m_sentWhenAnswered = 0;
    // Real time and game time.
    std::optional<std::pair<std::chrono::steady_clock::time_point, double>> m_waitBegan;
};

}  // namespace

// Members are destroyed from the last to the first, so the application goes before the host and
// the sandbox that it runs on.
struct Driver::Parts {
    std::unique_ptr<sandbox::Sandbox> sandbox;
    DesktopHost host{DesktopHost::Mode::Headless};
    std::unique_ptr<Application> application;
    LinePace linePace;
};

Driver::Driver(Options options) : m_options(options), m_parts(std::make_unique<Parts>()) {
    // The two environment variables override the caller's options, and are read before the checks
    // are made from them. A value that is not a number reads as 0, which leaves that check out.
    if (const char* scale = std::getenv("ZOZI_CHECK_FRAMES"))
        m_options.checkFramesAtScale = std::strtof(scale, nullptr);
    if (m_options.checkFramesAtScale > 0) m_frameCheck = std::make_unique<FrameCheck>(m_options.checkFramesAtScale);
    if (const char* every = std::getenv("ZOZI_CHECK_WINDOW")) m_options.checkWindowEvery = std::atoi(every);
    if (m_options.checkWindowEvery > 0) {
        Stage::getInstance()->setWindowSize(m_options.size);
        m_windowCheck = std::make_unique<WindowCheck>(
            WindowCheck::Options{.comparedEvery = m_options.checkWindowEvery,
                                 .framesBetweenChanges = m_options.changeWindowEvery,
                                 .coveredMeanwhileEvery = m_options.coverWindowMeanwhileEvery});
        // As the game's own window does.
        m_windowCheck->onMinimized = [this] { application().enterBackground(); };
        // Both callbacks ask for the application when they run, since restart() puts another in
        // its place.
        m_windowCheck->onRestored = [this] { application().enterForeground(); };
    }
    // The sandbox must stand before launch(), which takes the server's host from it.
    if (options.server == Server::Sandbox) {
        m_parts->sandbox = std::make_unique<sandbox::Sandbox>(
            sandbox::Options{.dataFolder = Files::dataPath("sandbox"), .seed = m_options.sandboxSeed});
        m_parts->sandbox->world()->newcomer = sandbox::seasonedPlayer();
        m_parts->sandbox->game().setWire(m_options.sandboxWire);
    }
    launch();
}

Driver::~Driver() = default;

void Driver::launch() {
    if (m_options.server != Server::AsConfigured) config::overrideServerHosts(m_parts->sandbox ? sandbox().host() : "");
    Stage::getInstance()->setWindowSize(m_options.size);
    m_parts->application = std::make_unique<Application>(m_parts->host);
    m_parts->application->launch();
}

void Driver::restart() {
    // The old application is destroyed before launch() makes the new one, so the two never exist
    // together. The sandbox and the host live on.
    m_parts->application.reset();
    launch();
}

void Driver::enterHall() {
    if (m_parts->sandbox) sandbox().switchOffStartUpPopUps();
    waitUntil([] { return currentScene() == SCENE::Hall; }, "the hall");
    // Without a server there is no login to wait for: a dialog is confirmed and the hall is ready
    // a second later.
    if (m_options.server == Server::None) {
        tap("确 定");
        return wait(1);
    }
    // The launch may have fetched the lobby notice before the pop-ups were switched off.
    app->onlineParams->markLobbyGlobalNoticeDisplayed();
    waitUntil([] { return model<RemoteModel>().getIsOnline(); }, "the login");
    wait(kHallSettleTime);
}

void Driver::enterEmptyScene() {
    SceneStage::getInstance()->clearScene();
    // Loaded past the preload controller, which would go on to the hall.
    auto& preload = model<PreloadModel>();
    // Does the preload controller's part by hand: each item is loaded at once, and onResLoad()
    // then moves the model on to the next.
    for (; !preload.isLoadedAll(); preload.onResLoad()) {
        const auto path = preload.getLoadPath();
        preload.getLoadType() == LoadType::Image ? ImageCache::getInstance()->addSheet(path + ".plist")
                                                 : ArmatureLibrary::getInstance()->load(path);
    }
}

// The order matters: finished transfers and the server's replies are in place before the frame
// that is to see them, and the checks look at the frame before finishFrame() closes it.
// HarnessWork sets the driver's own work apart from the game's for whoever listens to onMark.
void Driver::step() {
    {
        const HarnessWork harness(*this);
        BackgroundWork::waitUntilIdle(patience());
        if (m_parts->sandbox) {
            sandbox().game().advance(kFrameInterval);
            sandbox().game().settle(app->connectProxy->socket());
        } else if (m_options.server == Server::AsConfigured) {
            m_parts->linePace.keep(app->connectProxy->socket());
        }
    }
    if (m_windowCheck) m_windowCheck->beforeFrame();
    // A paused stage does not advance, but the marks, the checks and finishFrame() still take
    // place.
    if (!Stage::getInstance()->isPaused()) advanceFrame();
    if (onMark) onMark(Mark::FrameStepped);
    std::optional<DriveError> fault;
    if (m_frameCheck || m_windowCheck) {
        const HarnessWork harness(*this);
        try {
            if (m_frameCheck) m_frameCheck->check();
            if (m_windowCheck) m_windowCheck->afterFrame();
        } catch (const DriveError& error) {
            // Held back until the frame is finished and marked, so that a failed check does not
            // leave a frame half done.
            fault = error;
        }
    }
    finishFrame();
    if (onMark) onMark(Mark::FrameFinished);
    if (fault) throw *fault;
}

void Driver::wait(float seconds) {
    // Rounds to the nearest whole frame: 0.4 of an interval steps none, 0.6 steps one.
    for (long frames = std::lround(seconds / kFrameInterval); frames > 0; --frames) step();
}

void Driver::waitUntil(const std::function<bool()>& condition, const std::string& what, float timeout) {
    // The condition is tested before the first frame and once more after the last. A timeout of
    // two frames gives test, step, test, step, test, and only then the error.
    for (long frames = std::lround(timeout / kFrameInterval); !condition(); --frames) {
        if (frames <= 0) throw DriveError(engine::format("waited %g s in vain for %s", timeout, what));
        step();
    }
}

// Searches from the last node listed to the first. An exact caption wins wherever it stands;
// otherwise the first partial match met is returned, or null when there is none. So "OK" finds a
// node captioned "OK" even if "OK, go on" is met before it.
Node* Driver::find(const std::string& caption) const {
    const HarnessWork harness(*this);
    Node* partly = nullptr;
    const auto nodes = shownNodes();
    for (Node* node : nodes | std::views::reverse) {
        const auto shown = node->getCaption();
        if (shown.find(caption) == shown.npos || !isInWindow(*node)) continue;
        if (shown == caption) return node;
        if (!partly) partly = node;
    }
    return partly;
}

Node* Driver::expect(const std::string& caption) {
    // No frame passes between the last test and the find below, so the scene is still the one that
    // was tested.
    waitUntil([&] { return sees(caption); }, '"' + caption + '"');
    return find(caption);
}

void Driver::expectGone(const std::string& caption) {
    waitUntil([&] { return !sees(caption); }, '"' + caption + "\" to go");
}

// The pointers do not own their nodes, so they should not be kept across a step(), which may
// change the scene.
std::vector<Node*> Driver::shownNodes() const {
    const HarnessWork harness(*this);
    std::vector<Node*> found;
    collectShown(*runningScene(), found);
    return found;
}

void Driver::tap(Vec2 point) {
    hold(point, kFrameInterval);
}

void Driver::tap(const std::string& caption) {
    // Something that slides in is tapped once two looks, a frame apart, find its centre unmoved.
    // If it keeps moving, it is tapped after 120 frames where it was last seen. Each look goes
    // through expect(), which waits again if the caption has gone for a while.
    Vec2 point = expect(caption)->getWorldBox().center();
    for (int frame = 0; frame < kMostFramesToStandStill; ++frame) {
        step();
        if (std::exchange(point, expect(caption)->getWorldBox().center()) == point) break;
    }
    tap(point);
}

void Driver::hold(Vec2 point, float seconds) {
    input().touchBegan(point);
    wait(seconds);
    input().touchEnded(point);
    // Gives the game a frame to act on the release before the caller looks at the result.
    step();
}

void Driver::drag(Vec2 from, Vec2 to) {
    input().touchBegan(from);
    // Spreads the way evenly over 12 frames: from x = 0 to x = 120 the moves go to 10, 20 and so
    // on up to 120. The last one reaches the end point, where the touch is then released.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        step();
        input().touchMoved(from + (to - from) * frame / kDragFrames);
    }
    input().touchEnded(to);
    step();
}

// Splits the text at line breaks and backspaces, which are sent as keys, and passes the rest on in
// pieces. "ab\ncd" becomes "ab", Enter and "cd". All of it arrives within one frame, since only
// the end steps.
void Driver::type(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        // Asked anew for each piece, as a key may take the keyboard away from the box.
        if (!input().getFocus()) throw DriveError("no edit box has the keyboard");
        const std::size_t end = std::min(text.find_first_of("\n\b", at), text.size());
        if (end > at) {
            input().getFocus()->onText(text.substr(at, end - at));
        } else {
            input().keyPressed(text[at] == '\n' ? Key::Enter : Key::Backspace);
        }
        // After a piece, `end` is further on; after a key, `end` equals `at`, so the index moves
        // one character past it.
        at = std::max(end, at + 1);
    }
    step();
}

bool Driver::hasKeyboard() const {
    return input().getFocus() != nullptr;
}

void Driver::back() {
    input().keyReleased(Key::Back);
    step();
}

std::string Driver::dump() const {
    const HarnessWork harness(*this);
    std::string lines;
    for (const Node* node : shownNodes()) {
        if (node->getCaption().empty() || !isInWindow(*node)) continue;
        const Rect box = node->getWorldBox();
        lines += engine::format("\"%s\" at %.0f %.0f size %.0fx%.0f\n", node->getCaption(), box.center().x,
                                box.center().y, box.width, box.height);
    }
    return lines;
}

std::shared_ptr<engine::Image> Driver::picture() const {
    const HarnessWork harness(*this);
    return renderToImage(*runningScene(), windowSize());
}

void Driver::shot(const std::string& file) const {
    const auto picture = this->picture();
    // The colours are premultiplied, so this puts the picture on black, as the window does.
    for (auto& pixel : picture->pixels) pixel |= 0xff000000;
    if (!picture->save(file)) throw DriveError("cannot write " + file);
}

sandbox::Sandbox& Driver::sandbox() const {
    // Code here that can do without a sandbox tests m_parts->sandbox first instead of calling
    // this.
    if (!m_parts->sandbox) throw DriveError("this game runs without the sandbox");
    return *m_parts->sandbox;
}

DesktopHost& Driver::host() const {
    return m_parts->host;
}

// The reference holds only until restart(), which destroys this application.
Application& Driver::application() const {
    return *m_parts->application;
}
