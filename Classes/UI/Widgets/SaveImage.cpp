#include "UI/Widgets/SaveImage.h"

#include <memory>
#include <optional>
#include <thread>

#include "App/Framework/View.h"
#include "App/Util/PlatformFunction.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Services/Files.h"

namespace {

// Each picture's thread first waits for the last one's to end, so that the files reach the host in the order asked for.
std::jthread& encoder() {
    static std::jthread thread;
    return thread;
}

void writeAndHandOver(const std::string& path, const std::optional<std::string>& bytes, Event<bool> completion) {
    if (!bytes || !engine::Image::saveEncoded(path, *bytes)) {
        engine::log("SaveImage::saveImage >>> no picture could be written");
        return;
    }
    engine::ImageCache::getInstance()->remove(path);
    PlatformFunction::onSaveImage(path, completion);
}

void drawAndEncode(const Node& subject, Event<bool> completion) {
    const auto image = engine::renderToImage(subject, subject.getSize());
    if (!image) {
        engine::log("SaveImage::saveImage >>> no picture could be drawn");
        return;
    }
    // The mark is taken here, so that a stepped run cannot step past the job before its thread begins.
    auto work = std::make_unique<engine::BackgroundWork>();
    encoder() = std::jthread([last = std::move(encoder()), image, path = SaveImage::screenshotPath(), completion,
                              work = std::move(work)]() mutable {
        if (last.joinable()) last.join();
        auto bytes = image->encode(engine::Image::formatOf(path));
        engine::MainQueue::post(
            [path, bytes = std::move(bytes), completion] { writeAndHandOver(path, bytes, completion); });
    });
}

}  // namespace

std::string SaveImage::screenshotPath() {
    return engine::Files::dataPath("screenshot.jpg");
}

void SaveImage::saveImage(RefPtr<Node> node, Event<bool> completion) {
    // Drawn in a later turn, once no picture is on its way, those from outside that take long to decode included.
    engine::MainQueue::post([node = std::move(node), completion] {
        engine::ImageCache::getInstance()->whenNoneOnItsWay(
            [node, completion] { drawAndEncode(node ? *node : *runningScene(), completion); });
    });
}
