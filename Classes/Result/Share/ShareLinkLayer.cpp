#include "Result/Share/ShareLinkLayer.h"

#include "App/Util/Base64.h"
#include "Net/Web/ImageLoader.h"
#include "Result/Share/ShareLayer.h"
#include "Shared/Events/ResultEvents.h"

// The delayed steps are the layer's own timers, so a layer that has been closed shares nothing.
ShareLinkLayer::ShareLinkLayer(const QYSHAREITEM& item)
    : m_holder(add(make<Node>(), {.at = WindowUtil::sizeDevice.center(), .scale = WindowUtil::scaleFit})) {
    if (item.imageType == QYSHAREITEM::ImageType::Url) {
        m_url = item.image;
        tickOnce(&ShareLinkLayer::onDelayLoad, 0);
    } else if (item.imageType == QYSHAREITEM::ImageType::Base64 && m_holder->add(createSpriteFromBase64(item.image))) {
        screenShots();
    }
}

void ShareLinkLayer::onEnter() {
    addEventListener(EVT_INNER_LINK_IMAGEEND, &ShareLinkLayer::screenShots);
}

RefPtr<Sprite> ShareLinkLayer::createSpriteFromBase64(const std::string& data) {
    const engine::ImagePtr image = engine::Image::decode(util::base64::decode(data));
    return image ? make<Sprite>(engine::SpriteFrame{image}) : nullptr;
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
