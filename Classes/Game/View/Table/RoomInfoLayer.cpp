/*
 * Lays out the clock, the battery and the text lines once, then fills the lines in as the facts
 * arrive. Labels start empty and so show nothing until their first text. Later calls change text,
 * visibility or the clock's place; only the duel limit is built anew each time.
 */
#include "Game/View/Table/RoomInfoLayer.h"

#include "App/Config/Degrees.h"
#include "App/Util/NumberText.h"
#include "Game/View/Screen.h"
#include "Game/View/Table/GameLayer.h"
#include "UI/Palette.h"
#include "UI/Widgets/StatusWidgets.h"

namespace {

constexpr float kLineFontSize = 22;

}  // namespace

RoomInfoLayer::RoomInfoLayer() {
    const float top = screen::height() - screen::y(20);
    m_clock = add(make<CurrentTime>(22), {.at = {0, top}, .scale = screen::fit()});
    m_battery = add(make<Battery>(), {.at = {0, top}, .scale = screen::fit()});
    // Sets the real x of both, which were made at 0.
    placeClock(37);

    m_basePoint = addLine(top - screen::fit(22), {84, 192, 173});
    m_handCount = addLine(top, Palette::Jade);
    m_roomNumber = add(label("", 24, Palette::Jade),
                       {.at = {screen::width() / 2, screen::height() - screen::y(270)}, .scale = screen::fit()});
    // Stands exactly where the base points do, so the two would cover each other if both were
    // visible; this one starts hidden.
    m_duelStake = addLine(m_basePoint->getY(), Palette::Jade);
    m_duelStake->setVisible(false);
    m_reliveCards = addLine(m_duelStake->getY() - screen::fit(33), Palette::Jade);
    m_level = addLine(top - screen::fit(75), Palette::Jade);
    m_totalFan = addLine(m_level->getY() - screen::fit(35), Palette::Jade);
    m_duelLimit = add(make<Node>());
}

Label* RoomInfoLayer::addLine(float y, Color color) {
    return add(label("", kLineFontSize, color),
               {.at = {screen::x(5), y}, .anchor = Anchor::TopLeft, .scale = screen::fit()});
}

void RoomInfoLayer::placeClock(float designX) {
    m_clock->setX(screen::x(designX));
    // The battery keeps 42 design units from the clock: 37 gives 79, and a private room's 155
    // gives 197.
    m_battery->setX(screen::x(designX + 42));
}

void RoomInfoLayer::showRoomInfo(const QYROOM& room) {
    m_basePoint->setText(engine::format("底分：%d", room.base_point));
}

void RoomInfoLayer::showPrivyRoomInfo(int roomNumber, const QYROOM& room) {
    placeClock(155);
    m_roomNumber->setText(engine::format("房间号：%d", roomNumber));
    showRoomInfo(room);
}

void RoomInfoLayer::showContinueSchedule(int played, int total) {
    m_handCount->setText(engine::format("局数：%d/%d", played, total));
}

// The total's label is empty only before the first call, so the digits are drawn ahead once for
// this layer. The level's name is found in two steps, from points to level and from level to name.
void RoomInfoLayer::showOfflineExp(int exp) {
    // The total grows when a hand is won, in a busy frame: its digits are drawn ahead, while the deal runs.
    if (m_totalFan->getText().empty()) engine::drawGlyphsAhead("0123456789", engine::systemFont(kLineFontSize));
    m_level->setText(config::getDegreeName(config::getDegreeLevel(exp)));
    m_totalFan->setText(engine::format("总番值：%d", exp));
}

void RoomInfoLayer::clearBasePoint() {
    m_basePoint->setText("底分：--");
    m_duelStake->setText("底注：--");
}

void RoomInfoLayer::showDuelMatchBottomCast(bool visible, Money stake) {
    m_duelStake->setVisible(visible);
    // Written even while hidden, so that setBottomCastVisible can later show the line with the
    // last stake.
    m_duelStake->setText(engine::format("底注：%s", util::getCalculateMoney(stake, UNIT_TYPE::Yi)));
}

void RoomInfoLayer::setDuelTopLimitVisible(bool visible, Money limit) {
    // The old plate goes on every call, so a new limit replaces it and hiding is just not building
    // another.
    m_duelLimit->removeAllChildren();
    if (visible) addTablePlate(m_duelLimit, "输赢上限为" + util::getCalculateMoney(limit), 30);
}

void RoomInfoLayer::setReliveDesVisible(bool visible, int count) {
    m_reliveCards->setVisible(visible);
    m_reliveCards->setText(engine::format("拥有复活卡：%s张", util::getCalculateMoney(count)));
}
