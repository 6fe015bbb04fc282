#pragma once

#include <string>

#include "Engine/Core/Event.h"

namespace engine {
class Node;
}

namespace SaveImage {

// Where pictures to be shared or kept are written: "screenshot.jpg" in the data folder.
std::string screenshotPath();

// Draws a node into "screenshot.jpg" and gives the file's path, or nothing when it could not be written.
std::string writeScreenshot(const engine::Node& node);

// Draws a node, or with null the whole scene, into "screenshot.jpg" and has the host put it among the device's
// pictures. The host reports the outcome with `completion`.
void saveImage(const engine::Node* node, engine::Event<bool> completion = {});

}  // namespace SaveImage
