#pragma once

#include <chrono>
#include <functional>
#include <string>

// Hands a link to the desktop's opener, the program that starts the browser the user chose. The opener is started and
// waited for off the main thread, so that no frame waits for a browser.
struct BrowserOpener {
    std::string program = "xdg-open";
    // An opener still running after this long has a browser in front of the player, and counts as having opened the
    // page whatever it ends with.
    std::chrono::milliseconds patience{10000};

    // `told` hears on the main thread, once, whether the page was put in front of the player: false when the opener
    // is missing, or gave up at once, as it does where no browser is installed.
    void open(const std::string& url, std::function<void(bool opened)> told) const;
};
