#include "UI/Widgets/SaveImage.h"

#include "App/Framework/View.h"
#include "App/Util/PlatformFunction.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Services/Files.h"

void SaveImage::saveImage(const Node* node, Event<bool> completion) {
    const Node& subject = node ? *node : *runningScene();
    const auto image = engine::renderToImage(subject, subject.getSize());
    const std::string path = engine::Files::dataPath("screenshot.jpg");
    if (!image || !image->save(path)) return engine::log("SaveImage::saveImage >>> no picture could be written");

    engine::ImageCache::getInstance()->remove(path);
    PlatformFunction::onSaveImage(path, completion);
}
