#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Node.h"
#include "Tools/Sandbox/Socket/Wire.h"

class Application;
class FrameCheck;
class WindowCheck;
class DesktopHost;
namespace sandbox {
class Sandbox;
}

// A step of the driver that could not be done. In a test it fails the case with its message.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays the real game without a window, on the stepped clock, with real touches. It uses the data folder, search paths
// and seed that are set when it is made. Things on screen are named by a label's text or a picture's file name.
class Driver {
public:
    enum class Server { None, Sandbox, AsConfigured };
    struct Options {
        engine::Size size{1280, 720};
        Server server = Server::None;
        // Checks every frame as a window shows it (FrameCheck), drawn at this share of the size; none when 0.
        // ZOZI_CHECK_FRAMES=<share> turns it on for every game.
        float checkFramesAtScale = 0;
        // Shows every frame in a real window and checks what the display shows (WindowCheck), comparing every this
        // many frames; none when 0. Not together with the frame check. ZOZI_CHECK_WINDOW=<frames> turns it on.
        int checkWindowEvery = 0;
        // Frames between the things that the window check does to the window, on average; none when 0.
        int changeWindowEvery = 90;
        // Milliseconds of real time between the covers and exposures that another program makes meanwhile, at any
        // moment of a frame, on average; none when 0.
        int coverWindowMeanwhileEvery = 0;
        // The sandbox's, which deals its hands.
        unsigned sandboxSeed = 1;
        // How the sandbox's game server writes its messages, from the first login on.
        sandbox::Wire sandboxWire = sandbox::Wire::Whole;
    };

    explicit Driver(Options options);
    Driver() : Driver(Options{}) {}
    ~Driver();

    // Shuts the game down and launches it again with the same data and the same sandbox.
    void restart();
    // From the splash to a hall with nothing open over it: logged in with the sandbox, logged out without a server.
    void enterHall();
    // Leaves the splash for an empty scene, with all resources loaded and every controller listening.
    void enterEmptyScene();

    void step();
    // Told when the driver's own work begins and ends (serving as the sandbox, waiting for transfers, looking at the
    // screen), when a frame has been stepped, where a window would draw it, and when it has been finished, so that
    // whoever times the game can leave the driver's work out.
    enum class Mark { HarnessBegins, HarnessEnds, FrameStepped, FrameFinished };
    std::function<void(Mark)> onMark;
    // Marks the driver's work while it lives, such as a player's deciding what to tap.
    class HarnessWork;
    void wait(float seconds);
    // Steps until the condition holds; throws after `timeout` seconds of game time.
    void waitUntil(const std::function<bool()>& condition, const std::string& what, float timeout = 60);

    // The topmost shown node with that caption, or else one whose caption contains it; null when there is none.
    engine::Node* find(const std::string& caption) const;
    bool sees(const std::string& caption) const { return find(caption) != nullptr; }
    engine::Node* expect(const std::string& caption);
    void expectGone(const std::string& caption);
    // Every shown node, in drawing order; and those of one class.
    std::vector<engine::Node*> shownNodes() const;
    template <class T>
    std::vector<T*> shown() const {
        std::vector<T*> found;
        for (auto* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }

    void tap(engine::Vec2 point);
    // Waits for the thing to appear and to stand still, then taps its middle.
    void tap(const std::string& caption);
    void tap(const engine::Node* node) { tap(node->getWorldBox().center()); }
    void hold(engine::Vec2 point, float seconds);
    void drag(engine::Vec2 from, engine::Vec2 to);
    // Types into the edit box that has the keyboard; "\n" is the return key and "\b" the backspace.
    void type(const std::string& text);
    bool hasKeyboard() const;
    void back();

    std::string dump() const;
    std::shared_ptr<engine::Image> picture() const;
    // While frames are checked; null otherwise.
    const FrameCheck* frameCheck() const { return m_frameCheck.get(); }
    const WindowCheck* windowCheck() const { return m_windowCheck.get(); }
    void shot(const std::string& file) const;

    sandbox::Sandbox& sandbox() const;
    DesktopHost& host() const;
    Application& application() const;

private:
    struct Parts;
    void launch();

    Options m_options;
    std::unique_ptr<Parts> m_parts;
    std::unique_ptr<FrameCheck> m_frameCheck;
    std::unique_ptr<WindowCheck> m_windowCheck;
    mutable int m_harnessDepth = 0;
};

class Driver::HarnessWork {
public:
    explicit HarnessWork(const Driver& driver) : m_driver(driver) {
        if (m_driver.m_harnessDepth++ == 0) tell(Mark::HarnessBegins);
    }
    ~HarnessWork() {
        if (--m_driver.m_harnessDepth == 0) tell(Mark::HarnessEnds);
    }
    HarnessWork(const HarnessWork&) = delete;
    HarnessWork& operator=(const HarnessWork&) = delete;

private:
    void tell(Mark mark) const {
        if (m_driver.onMark) m_driver.onMark(mark);
    }

    const Driver& m_driver;
};
