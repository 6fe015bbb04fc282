#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Tools/Drive/Driver.h"

// One screen or dialog with sample data. A feature lists its own in a file of Gallery/:
//
//     const GalleryPages pages{
//         {"welfare-tasks", [](Driver&) { dispatchEvent(EVT_TASK_INFO); }},
//     };
//
// Each page gets a freshly launched game, and is drawn a second after `open` has returned.
struct GalleryPage {
    // Where the game is when `open` runs. The sandbox answers in the first two, and the player is logged in in the
    // hall.
    enum class Start { Hall, EmptyScene, NoServer };

    std::string name;
    std::function<void(Driver&)> open;
    Start start = Start::Hall;
};

struct GalleryPages {
    GalleryPages(std::initializer_list<GalleryPage> pages);
};

// Every page, by name.
std::vector<GalleryPage> galleryPages();

// Launches a game and brings it to the page, checking its frames at that share of the size if it is not 0.
std::unique_ptr<Driver> openPage(const GalleryPage& page, engine::Size size, float checkFramesAtScale = 0);
