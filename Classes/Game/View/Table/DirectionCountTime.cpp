/*
 * Draws four wind plates around a two-digit counter and runs a turn's countdown on them. Starting
 * a turn lights its plate, shows the seconds and starts a one-second tick; the tick lowers the
 * count, blinks the plate and finally stops itself. The steps share the current seat and count, so
 * both are stored before anything is drawn.
 */
#include "Game/View/Table/DirectionCountTime.h"

#include <algorithm>

#include "App/Util/MusicUtil.h"
#include "UI/Tiles/Directions.h"

namespace {

constexpr std::array kWinds{"east", "south", "west", "north"};
constexpr auto kBlueDigits = "num/num_blue_order_";
constexpr auto kRedDigits = "num/num_red_order_";
constexpr int kAlarmSeconds = 5;

std::string digitPicture(const char* prefix, int digit) {
    return engine::format("%s%d.png", prefix, digit);
}

}  // namespace

DirectionSet::DirectionSet(int direction) : m_direction(direction) {
    const auto addLook = [&](const char* look, float y) {
        return add(sprite(engine::format("icon/icon_%s_%s.png", kWinds.at(direction), look)),
                   {.at = {0, y}, .anchor = Anchor::Bottom});
    };
    m_dark = addLook("dark", 0);
    m_bright = addLook("bright", 0);
    m_glow = addLook("diverging", -60);
    setBright(false);
}

void DirectionSet::setBright(bool bright) {
    m_dark->setVisible(!bright);
    m_bright->setVisible(bright);
    m_glow->setVisible(bright);
    // Going dark also ends the blink, as an endless one would otherwise run on under a hidden
    // glow.
    if (!bright) m_glow->stopAllActions();
}

// A blink takes 0.8 + 0.2 = 1 second, the length of the countdown's tick.
void DirectionSet::divergingBlink(Blink blink) {
    const Action once = act::sequence(act::fadeOut(0.8f), act::fadeIn(0.2f));
    m_glow->stopAllActions();
    m_glow->run(blink == Blink::Forever ? act::forever(once) : once);
}

DirectionCountTime::DirectionCountTime(int seatCount) {
    const auto background = sprite("bg/bg_blue_black_order.png");
    setSize(background->getSize());
    const Vec2 middle = getCenter();
    add(background, {.at = middle});

    const std::string zero = digitPicture(kBlueDigits, 0);
    // The digits' centres lie one unit less than a digit's width apart: a width of 20 gives
    // offsets of 9.5 and a distance of 19.
    const Vec2 halfDigit{imageSize(zero).width / 2 - 0.5f, 0};
    m_tens = add(sprite(zero), {.at = middle - halfDigit});
    m_units = add(sprite(zero), {.at = middle + halfDigit});

    const std::array sides{
        add(make<DirectionSet>(SEAT::Self), {.at = {middle.x, 3}}),
        add(make<DirectionSet>(SEAT::Right), {.at = {getWidth() - 3, middle.y}, .rotation = -90}),
        add(make<DirectionSet>(SEAT::Opposite), {.at = {middle.x, getHeight() - 3}, .rotation = 180}),
        add(make<DirectionSet>(SEAT::Left), {.at = {3, middle.y}, .rotation = 90}),
    };
    // The compass shows four plates at any table; this list keeps those that have a seat, so that
    // its index is the screen seat.
    for (int seat = 0; seat < seatCount; ++seat) m_plates.push_back(sides.at(directionOfSeat(seat, seatCount)));
}

void DirectionCountTime::reset() {
    unTick(&DirectionCountTime::countTimeDelay);
    m_count = 0;
    showCount(Digits::Blue);
    setBrightVisible(kNoSeat);
}

void DirectionCountTime::setBrightAndCountTime(int seat, int seconds) {
    m_seat = seat;
    m_count = seconds;
    setBrightVisible(seat);
    showCount(Digits::Blue);
    setBlink(DirectionSet::Blink::Once);
    unTick(&DirectionCountTime::countTimeDelay);
    tick(&DirectionCountTime::countTimeDelay, 1);
}

void DirectionCountTime::setBrightVisible(int seat) {
    for (int i = 0; i < std::ssize(m_plates); ++i) m_plates[i]->setBright(i == seat);
}

void DirectionCountTime::setBlink(DirectionSet::Blink blink) {
    if (m_seat >= 0 && m_seat < std::ssize(m_plates)) m_plates[m_seat]->divergingBlink(blink);
}

void DirectionCountTime::showCount(Digits digits) {
    const char* prefix = digits == Digits::Red ? kRedDigits : kBlueDigits;
    // Only the picture is limited: a count of 120 shows as 99 while m_count goes on from 120.
    const int shown = std::clamp(m_count, 0, 99);
    m_tens->setImage(digitPicture(prefix, shown / 10));
    m_units->setImage(digitPicture(prefix, shown % 10));
}

// The end comes one tick after "00" appears: from 2 the ticks show 1, then 0, and the third turns
// the digits red and blinks without end.
void DirectionCountTime::countTimeDelay() {
    if (m_count <= 0) {
        showCount(Digits::Red);
        setBlink(DirectionSet::Blink::Forever);
        unTick(&DirectionCountTime::countTimeDelay);
        return;
    }
    setBlink(DirectionSet::Blink::Once);
    // The count must be lowered on the left of the &&, or it would stand still for other seats.
    // For Self, 6 becoming 5 starts the sound and the red digits.
    const bool isAlarm = --m_count <= kAlarmSeconds && m_seat == SEAT::Self;
    if (isAlarm) util::MusicUtil::PlayEffectMusic("music/sfx_clock.mp3");
    showCount(isAlarm ? Digits::Red : Digits::Blue);
}
