/*
 * Makes the pieces that the own panel and the opponents' panels share, so that both look alike.
 * Each function returns a new node that the caller places, and reads the records without changing
 * them.
 */
#include "Result/ChangSha/CSResultParts.h"

#include "UI/Widgets/Avatar.h"

namespace result {

RefPtr<Node> playerHead(bool online, const QYCSRESULTITEM& item, float bankerScale) {
    const auto head = make<Head>();
    // Offline, `avatar_url` is what selects the local face, and `avatar_name` is not used.
    online ? head->updateAvatar(item.avatar_name, item.avatar_url) : head->updateLocalFace(item.avatar_url);
    if (item.is_banker)
        head->add(sprite("icon/icon_bank.png"), {.at = {5, head->getHeight() - 10}, .scale = bankerScale});
    return head;
}

RefPtr<Sprite> winMark(const QYCSRESULTDATA& hand) {
    // Looks through all players of the hand, so every winner in it gets the same mark.
    const bool wasFed = std::ranges::any_of(hand.items, &QYCSRESULTITEM::is_firer);
    return sprite(wasFed ? "changsha/icon/icon_cs_result_hu.png" : "icon/icon_result_grab.png");
}

RefPtr<Sprite> birdHeader(const QYCSRESULTITEM& item, float gap, float drop) {
    const auto header = sprite("changsha/bg/bg_cs_zhabird.png");
    const auto put = [&](const RefPtr<Node>& part, Vec2 at) {
        return header->add(part, {.at = at, .anchor = Anchor::Left});
    };

    const auto* icon = put(sprite("changsha/icon/icon_cs_small_bird.png"), {0, header->getHeight() / 2});
    const auto* hit = put(sprite("changsha/txt/txt_cs_zhong.png"), rightOf(icon));
    const auto* count = put(bitmapLabel(std::to_string(item.bird_tiles.size()), "fonts/roredi_fnt_1.fnt"),
                            rightOf(hit, gap) + Vec2{0, 3});
    // The height comes from the icon because the count has been raised by 3.
    put(sprite("changsha/txt/txt_cs_bird.png"), {rightOf(count).x, icon->getY() - drop});
    return header;
}

}  // namespace result
