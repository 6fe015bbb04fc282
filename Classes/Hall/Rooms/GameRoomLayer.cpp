#include "Hall/Rooms/GameRoomLayer.h"

#include "App/Util/NumberText.h"
#include "Engine/Widgets/ScrollView.h"
#include "Shared/Events/HallEvents.h"
#include "UI/Kit.h"
#include "UI/Widgets/LabelRow.h"

namespace {

constexpr auto kCellImage = "button/btn_room_list.png";
constexpr Color kFootnote{179, 240, 255};

std::string entryRange(const QYROOM& room) {
    const std::string least = util::getCalculateMoney(std::max(0, room.money_min));
    return room.money_max < 0 ? least + "豆准入" : least + "-" + util::getCalculateMoney(room.money_max) + "豆";
}

RefPtr<Node> getRoomCell(const QYROOM& room) {
    const auto cell = sprite(kCellImage);
    cell->add(bitmapLabel(room.roomname, "fonts/common_fnt_15.fnt"),
              {.at = {cell->getWidth() / 2, cell->getHeight() - 10}, .anchor = Anchor::Top});
    LabelRow(cell, {160, 75})
        .add(label("底分:", 22, Palette::Gold))
        .add(label(std::to_string(room.base_point), 34, Palette::Gold), 10)
        .add(label("起", 22, Palette::Gold), 5);
    cell->add(label(entryRange(room), 24, kFootnote), {.at = {35, 30}, .anchor = Anchor::Left});
    cell->add(label(engine::format("在线%d人", room.online_count), 24, kFootnote),
              {.at = {cell->getWidth() - 45, 30}, .anchor = Anchor::Right});
    return cell;
}

}  // namespace

GameRoomLayer::GameRoomLayer(const std::vector<QYROOM>& rooms) {
    const Size area{1055, 365 * WindowUtil::scaleY / WindowUtil::scaleFit};
    auto* list =
        add(make<engine::ScrollView>(area), {.at = WindowUtil::sizeDevice.center() - Vec2{0, 15 * WindowUtil::scaleY},
                                             .anchor = Anchor::Center,
                                             .scale = WindowUtil::scaleFit});
    const int count = static_cast<int>(rooms.size());
    const int rows = (count + 1) / 2;
    const float gap = area.height / 12;
    const float rowHeight = imageSize(kCellImage).height + gap;
    for (int index = 0; index < count; ++index) {
        const QYROOM& room = rooms[index];
        const bool isLeft = index % 2 == 0;
        const auto select = withClick([id = room.roomid] { dispatchEvent(NTF_SELECT_ROOM, id); });
        list->content()->add(lookButton([&] { return getRoomCell(room); }, select),
                             {.at = {isLeft ? 0 : area.width, (rows - 1 - index / 2) * rowHeight},
                              .anchor = isLeft ? Anchor::BottomLeft : Anchor::BottomRight});
    }
    const float height = std::max(0.0f, rows * rowHeight - gap);
    list->setContentSize({area.width, height});
    list->setTouchEnabled(height > area.height);
}

void GameRoomLayer::onExitAnimation() {
    EffectUtil::setEnableRecursiveCascading(this, true);
    EffectUtil::doFadeOutAction(this, 0.5f, 0);
}
