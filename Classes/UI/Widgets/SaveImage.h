#pragma once

#include <string>

namespace engine {
class Node;
}

namespace SaveImage {

// Draws a node, or with null the whole scene, into "screenshot.jpg" and has the host put it among the device's
// pictures. The host reports the outcome under `eventName`.
void saveImage(const engine::Node* node, const std::string& eventName);

}  // namespace SaveImage
