/*
 * Starts the desktop game: the parsed options are applied first, then the window, the audio and
 * the application are set up, and the window's loop runs until the game ends.
 */
#include <CLI/CLI.hpp>

#include "App/Launch/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Services/Audio.h"
#include "Engine/Window/Window.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Desktop/LaunchOptions.h"

namespace {

int play(const LaunchOptions& options) {
    options.apply();
    engine::Window window("zozi", options.size);
    window.setIcon(engine::ImageCache::getInstance()->find("icon/icon_app.png"));
    engine::Audio::getInstance()->openDevice();

    DesktopHost host(DesktopHost::Mode::Interactive);
    Application application(host);
    // Both handlers refer to the local application, which is destroyed before the host and the
    // window because it is declared after them.
    window.onMinimized = [&] { application.enterBackground(); };
    window.onRestored = [&] { application.enterForeground(); };
    application.launch();
    window.run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Changsha mahjong. The mouse plays; Escape goes back.", "zozi");
    LaunchOptions options;
    options.declare(parser);
    return runProgram(parser, argc, argv, [&] { return play(options); });
}
