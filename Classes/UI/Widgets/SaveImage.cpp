#include "UI/Widgets/SaveImage.h"

#include "App/Framework/View.h"
#include "App/Util/PlatformFunction.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Services/Files.h"

std::string SaveImage::screenshotPath() {
    return engine::Files::dataPath("screenshot.jpg");
}

std::string SaveImage::writeScreenshot(const Node& node) {
    const auto image = engine::renderToImage(node, node.getSize());
    const std::string path = screenshotPath();
    if (!image || !image->save(path)) {
        engine::log("SaveImage::writeScreenshot >>> no picture could be written");
        return {};
    }
    engine::ImageCache::getInstance()->remove(path);
    return path;
}

void SaveImage::saveImage(const Node* node, Event<bool> completion) {
    const std::string path = writeScreenshot(node ? *node : *runningScene());
    if (!path.empty()) PlatformFunction::onSaveImage(path, completion);
}
