/*
 * Reads the JSON text of a share link into a QYSHAREITEM and opens the share layer that fits its
 * type. A picture goes whole to ShareLinkLayer, while a page goes to ShareLayer with its texts
 * only. An item of another type opens nothing.
 */
#include "Welfare/Links/LinkShare.h"

#include "App/Model/OnlineParams.h"
#include "App/Util/Json.h"
#include "Result/Share/ShareLayer.h"
#include "Result/Share/ShareLinkLayer.h"

namespace {

// Text that does not parse is replaced by an empty Json, so the fields are read the same way and
// no error leaves this function.
QYSHAREITEM readShareItem(const std::string& text) {
    const util::Json json = util::Json::parse(text).value_or(util::Json());
    return {.type = QYSHAREITEM::Type{json["type"].asInt()},
            .imageType = QYSHAREITEM::ImageType{json["imageType"].asInt()},
            .title = json["title"].asString(),
            .content = json["content"].asString(),
            .image = json["image"].asString(),
            .link = json["link"].asString()};
}

// The content goes out as the page's headline, and the link is always the game's own.
void sharePage(const QYSHAREITEM& item) {
    using enum SocialPlatform;
    toastAt(350, "即将分享活动内容，请选择分享方式");
    // The item's own image and link are not used here.
    ShareLayer::getInstance()->showContentShare({WECHAT_SESSION, WECHAT_TIMELINE, QQ_FRIEND, QQ_ZONE, SINA_WEIBO},
                                                SocialPageCategory::Common, item.content, item.title,
                                                app->onlineParams->getDynamicRedirectLink("privyshare"));
}

}  // namespace

void onLinkShare(const std::string& extra) {
    const QYSHAREITEM item = readShareItem(extra);
    if (item.type == QYSHAREITEM::Type::Picture) runningScene()->add(make<ShareLinkLayer>(item));
    if (item.type == QYSHAREITEM::Type::Page) sharePage(item);
}
