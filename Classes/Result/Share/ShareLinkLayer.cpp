#include "Result/Share/ShareLinkLayer.h"

#include "App/Util/Base64.h"
#include "Engine/Graphics/ImageCache.h"
#include "Net/Web/ImageLoader.h"
#include "Result/Share/ShareLayer.h"
#include "Shared/Events/ResultEvents.h"

// The delayed steps are the layer's own timers, so a layer that has been closed shares nothing.
ShareLinkLayer::ShareLinkLayer(const QYSHAREITEM& item)
    : m_holder(add(make<Node>(), {.at = WindowUtil::sizeDevice.center(), .scale = WindowUtil::scaleFit})) {
    if (item.imageType == QYSHAREITEM::ImageType::Url) {
        m_url = item.image;
        tickOnce(&ShareLinkLayer::onDelayLoad, 0);
    } else if (item.imageType == QYSHAREITEM::ImageType::Base64) {
        createSpriteFromBase64(item.image);
    }
}

void ShareLinkLayer::onEnter() {
    addEventListener(EVT_INNER_LINK_IMAGEEND, &ShareLinkLayer::screenShots);
}

// The picture came from outside, so it is decoded on the picture workers, and shows as a linked picture does: at its
// own size, however few of its pixels are decoded. The holder stays empty until it has come, as it does while a linked
// picture downloads, and stays so when it is no picture to read; a layer closed by then shares nothing.
void ShareLinkLayer::createSpriteFromBase64(const std::string& data) {
    std::string bytes = util::base64::decode(data);
    const auto size = engine::Image::sizeInHeader(bytes);
    engine::ImageCache::getInstance()->decodeAsync(
        std::move(bytes), guarded([this, size](const engine::ImagePtr& image) {
            if (!image || !size) return;
            m_holder->add(make<Sprite>(engine::SpriteFrame{image}))->setShownSize(*size);
            if (isRunning()) screenShots();
        }));
}

void ShareLinkLayer::onDelayLoad() {
    ImageLoader::getInstance()->loadImage(m_holder, m_url, Anchor::Center, "",
                                          std::string{EVT_INNER_LINK_IMAGEEND.name});
}

void ShareLinkLayer::screenShots() {
    tickOnce(&ShareLinkLayer::onDelayShare, 0);
}

void ShareLinkLayer::onDelayShare() {
    using enum SocialPlatform;
    const auto onShare = [this](ShareShot shot) {
        if (shot == ShareShot::SHOT_AFTER) removeFromParent();
    };
    ShareLayer::getInstance()->showScreenshotShare({WECHAT_SESSION, WECHAT_TIMELINE, QQ_FRIEND, QQ_ZONE, SINA_WEIBO},
                                                   ShareImage::DEFAULT_VIEW, this, onShare);
}
