#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Node;
}

namespace SaveImage {

// Where pictures to be shared or kept are written: "screenshot.jpg" in the data folder.
std::string screenshotPath();

// Draws a node, or with null the whole scene, into "screenshot.jpg" and has the host put it among the device's
// pictures. The node is drawn once the pictures on their way are in, and the file is encoded off the game's thread, one
// picture at a time in the order asked for. The host reports the outcome with `completion`.
void saveImage(engine::RefPtr<engine::Node> node, engine::Event<bool> completion = {});

}  // namespace SaveImage
