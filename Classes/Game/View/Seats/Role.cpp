/*
 * Shows one seat's player: head, nickname, score, marks, kong beans and short-lived action
 * pictures. The seat record from updateSeat() decides whose details are accepted, so it must be
 * set before updateView() or updateViewOffline() can show anyone else. The score, the beans and
 * the marks are built on first use through score(), beans() and marks(). Code that merely hides
 * them looks at the fields instead, so clearing a seat does not build them. initDefault() brings
 * the seat back to its empty state.
 */
#include "Game/View/Seats/Role.h"

#include <algorithm>

#include "App/Util/PositionUtil.h"
#include "Game/View/Screen.h"
#include "Shared/Events/TableEvents.h"
#include "UI/Tiles/Directions.h"
#include "UI/Widgets/Avatar.h"
#include "UI/Widgets/Nickname.h"

namespace {

// The position in this list is the suit's number and the name is part of the picture's file name,
// so neither can change alone.
constexpr std::array kSuitNames{"character", "bamboo", "dot"};

std::string suitPicture(const char* format, int suit) {
    // A suit outside 0 to 2 gives an empty string, which the callers take to mean that there is no
    // picture.
    return suit >= 0 && suit < std::ssize(kSuitNames) ? engine::format(format, kSuitNames[suit]) : "";
}

// A seat is scaled evenly, so what must reach a place on the cloth is stretched inside it.
Vec2 onCloth(Vec2 design) {
    return screen::stretched(design) / screen::fit();
}

Vec2 actionOffset(int direction, int seatCount) {
    switch (direction) {
        case SEAT::Right: return {-190, 0};
        case SEAT::Opposite: return {seatCount == 2 ? -466 : 290, -40};
        case SEAT::Left: return {190, 0};
        default: return {570, 0};
    }
}

Vec2 missingWaitOffset(int direction, int seatCount) {
    switch (direction) {
        case SEAT::Right: return {-260, 0};
        case SEAT::Opposite: return {actionOffset(direction, seatCount).x, -70};
        case SEAT::Left: return {260, 0};
        default: return {};
    }
}

// The parts of a seat from the back to the front. Those made when first shown keep their place among the rest.
enum Depth : int { kPlayer, kReadyText, kScore, kBeans, kMarks, kAction };

Action bankerWobble() {
    // One round takes 5.7 seconds: three swings of 0.2, a turn back to upright of 0.1, and a rest
    // of 5.
    const Action swing = act::sequence(act::rotateTo(0.1f, 15), act::rotateTo(0.1f, -15));
    return act::forever(act::sequence(act::repeat(swing, 3), act::rotateTo(0.1f, 0), act::delay(5)));
}

}  // namespace

Role::Role(int seat, int seatCount)
    : m_userSeat(seat), m_direction(directionOfSeat(seat, seatCount)), m_seatCount(seatCount) {
    // The player comes first: the button takes its size from the head, and initDefault() clears
    // the head and the nickname.
    addPlayer();
    m_actionHolder = add(make<Node>(), {.at = onCloth(actionOffset(m_direction, seatCount)), .z = kAction});
    add(make<Button>([this] { onHeadClick(); }, m_head->getSize()), {.z = kAction});
    initDefault();
}

void Role::addPlayer() {
    m_head = add(make<Head>());
    const Vec2 half = m_head->getCenter();
    m_nickname = add(make<Nickname>("", 22), {.at = {0, -60}, .anchor = Anchor::Center});
    m_readyText = add(sprite("txt/txt_ready.png"),
                      {.at = util::PositionUtil::getPosRoleReady(m_direction, kMaxSeats), .z = kReadyText});
    // The banker badge sits 15 inside the head's edge. With a half width of 50 its x is -35 for
    // the right seat and 35 for the others.
    m_bankerHome = {m_direction == SEAT::Right ? 15 - half.x : half.x - 15, half.y - 5};
    m_firstBeanSlot = {-half.x - 7, m_nickname->getY() - m_nickname->getHeight() - 15};
}

CompetitionScoreBar& Role::score() {
    if (!m_score) {
        const float below = m_head->getCenter().y + (m_direction == SEAT::Self ? 16 : 40);
        m_score = add(make<CompetitionScoreBar>(), {.at = {5, -below}, .z = kScore});
    }
    return *m_score;
}

// The three beans are built together, but their slots are kept apart from their kinds, since
// showBeans() hands slots out in the order in which kinds appear. With a first slot at -57 and a
// bean 40 wide, the next slot is at -10.
std::map<KONG_TYPE, BeanInfoSprite*>& Role::beans() {
    if (!m_beans.empty()) return m_beans;
    Vec2 at = m_firstBeanSlot;
    for (const KONG_TYPE kind : {KONG_TYPE::Exposed, KONG_TYPE::Concealed, KONG_TYPE::Added}) {
        m_beans[kind] =
            add(make<BeanInfoSprite>(kind), {.at = at, .anchor = Anchor::TopLeft, .visible = false, .z = kBeans});
        m_beanSlots.push_back(at);
        at.x += m_beans[kind]->getWidth() + 7;
    }
    return m_beans;
}

Role::Marks& Role::marks() {
    if (m_marks) return *m_marks;
    const Vec2 half = m_head->getCenter();
    const bool marksOnLeft = m_direction == SEAT::Right || m_direction == SEAT::Opposite;
    const float side = marksOnLeft ? -1 : 1;
    const Vec2 anchor = marksOnLeft ? Anchor::Right : Anchor::Left;
    const auto mark = [this, anchor](const char* picture, Vec2 at) {
        return add(sprite(picture), {.at = at, .anchor = anchor, .visible = false, .z = kMarks});
    };

    auto* banker = add(sprite("icon/icon_bank.png"), {.visible = false, .z = kMarks});
    // The charge and duty marks share this place, so updateMarks() hides one before it shows the
    // other.
    const Vec2 chickAt{side * (half.x + (m_direction == SEAT::Opposite ? 0 : 5)), -half.y / 2};
    auto* charge = mark("icon/icon_charge.png", chickAt);
    auto* duty = mark("icon/icon_duty.png", chickAt);
    auto* readyFlag = mark("icon/icon_ready_flag.png", {side * (half.x + 5), half.y / 2});
    auto* missingSuit = add(sprite("icon/icon_miss_character.png"), {.visible = false, .z = kMarks});
    // Pulls the mark in by half its own size, so that its outer edges meet the head's. With halves
    // of 50 and 15 its middle is 35 from the head's.
    const Vec2 inset = half - missingSuit->getCenter();
    missingSuit->setPosition({side * inset.x, -inset.y});
    auto* missingWait =
        add(bitmapLabel("定缺中...", "fonts/common_fnt_6.fnt"),
            {.at = onCloth(missingWaitOffset(m_direction, m_seatCount)), .visible = false, .z = kMarks});
    return m_marks.emplace(Marks{banker, charge, duty, readyFlag, missingSuit, missingWait});
}

void Role::updateSeat(const QYSEAT& seat) {
    m_seat = seat;
    m_readyText->setVisible(seat.state == SEAT_STATE::Ready);
}

void Role::initDefault() {
    updateSeat({});
    m_head->clear();
    m_head->setVisible(false);
    m_nickname->update("");
    if (m_score) m_score->setVisible(false);
    clearMarks();
}

void Role::updateView(const QYDISPLAYEDINFO& info, bool isCompetition) {
    // Details of a player other than the one in the seat record are dropped, which also covers
    // those of someone who has left the seat.
    if (info.userId != m_seat.userId) return;
    showPlayer(info);
    m_head->updateAvatar(info.avatar, info.faceUrl);
    if (isCompetition) updateCompetitionScore(info.competeScore);
}

void Role::updateViewOffline(const QYDISPLAYEDINFO& info) {
    if (info.userId != m_seat.userId) return;
    showPlayer(info);
    m_head->updateLocalFace(info.faceUrl);
    // updateCompetitionScore() hides the nickname of the own seat, so it has to be made visible
    // again here.
    m_nickname->setVisible(true);
    if (m_score) m_score->setVisible(false);
}

void Role::showPlayer(const QYDISPLAYEDINFO& info) {
    m_head->setVisible(true);
    m_nickname->update(info.nickName);
}

void Role::updateCompetitionScore(int points) {
    score().setVisible(true);
    score().updateScore(points);
    // Hides the beans shown so far; a later kong mark brings its own back.
    clearKongMarks();
    if (m_direction == SEAT::Self) m_nickname->setVisible(false);
}

void Role::updateMarks(const QYROLEMARK& mark) {
    switch (mark.kind) {
        case ROLE_MARK::Banker: return showBanker(mark.value);
        case ROLE_MARK::ChargeChick:
            // A value of 0 takes the charge mark away and leaves the duty mark as it is.
            if (mark.value != 0) marks().duty->setVisible(false);
            return marks().charge->setVisible(mark.value != 0);
        case ROLE_MARK::DutyChick: marks().charge->setVisible(false); return marks().duty->setVisible(true);
        case ROLE_MARK::ExposedKong: return showBeans(KONG_TYPE::Exposed, mark.value);
        case ROLE_MARK::ConcealedKong: return showBeans(KONG_TYPE::Concealed, mark.value);
        case ROLE_MARK::AddedKong: return showBeans(KONG_TYPE::Added, mark.value);
        case ROLE_MARK::Ready: return marks().readyFlag->setVisible(true);
        case ROLE_MARK::MissingSuit: return updateMissingSuit(mark.value);
    }
}

void Role::setBankVisible(bool visible) {
    // Hiding a badge that was never built has nothing to do, so marks() is called only to show it
    // or when the marks exist.
    if (visible || m_marks) marks().banker->setVisible(visible);
}

void Role::missingSuitTip(bool waiting) {
    if (waiting || m_marks) marks().missingWait->setVisible(waiting);
}

void Role::showBanker(int streak) {
    Node* banker = marks().banker;
    // The badge may still be wobbling from an earlier call. Its actions are stopped, the old
    // streak label is removed, and place() resets the rotation, as the wobble can stop at a tilt.
    banker->stopAllActions();
    banker->removeAllChildren();
    banker->place({.at = m_bankerHome - Vec2{0, 20}, .scale = 0.5f, .rotation = 0, .visible = true});
    banker->run(
        act::sequence(act::moveTo(0.1f, m_bankerHome), act::scaleTo(0.2f, 1).eased(ease::backOut), bankerWobble()));
    // The first hand as banker, with a streak of 0, shows the bare badge; a streak of 2 adds "x2".
    if (streak < 1) return;
    banker->add(bitmapLabel(engine::format("x%d", streak), "fonts/common_fnt_7.fnt"),
                {.at = {banker->getWidth(), -5}, .anchor = Anchor::BottomRight, .scale = 0.625f});
}

void Role::showBeans(KONG_TYPE kind, int count) {
    if (count < 1) return;
    auto* bean = beans().at(kind);
    if (!bean->isVisible()) {
        // The number of visible beans is the next free slot: if Added comes first it takes slot 0,
        // and Exposed after it takes slot 1. This works because beans are hidden all at once, so
        // no gap can arise, and with three kinds the index is at most 2. A bean already visible
        // keeps its slot and changes only its number.
        const auto taken = std::ranges::count_if(m_beans, [](const auto& entry) { return entry.second->isVisible(); });
        bean->place({.at = m_beanSlots.at(taken), .visible = true});
    }
    bean->updateNumber(count);
}

void Role::updateMissingSuit(int suit) {
    marks().missingSuit->setVisible(true);
    if (const auto picture = suitPicture("icon/icon_miss_%s.png", suit); !picture.empty()) {
        marks().missingSuit->setImage(picture);
    }
}

void Role::clearMarks() {
    if (m_marks) {
        // The wobble repeats forever, so hiding the badge alone would leave it running.
        m_marks->banker->stopAllActions();
        for (Node* mark : {m_marks->banker, m_marks->charge, m_marks->duty, m_marks->readyFlag}) {
            mark->setVisible(false);
        }
        m_marks->missingSuit->setVisible(false);
    }
    clearKongMarks();
}

void Role::clearKongMarks() {
    for (const auto& [kind, bean] : m_beans) bean->setVisible(false);
}

std::string Role::getActionRes(const QYACTIONTYPE& action) const {
    switch (action.action) {
        case ACTION_TYPE::Pong: return "icon/icon_action_pong.png";
        case ACTION_TYPE::Kong: return "icon/icon_action_kong.png";
        case ACTION_TYPE::Hu: return "icon/icon_action_hu.png";
        case ACTION_TYPE::Ready: return "icon/icon_action_ready.png";
        case ACTION_TYPE::SelfDrawn: return "icon/icon_action_common_grab.png";
        case ACTION_TYPE::Fire: return "icon/icon_action_fire.png";
        case ACTION_TYPE::Earthly: return "icon/icon_action_authentic.png";
        case ACTION_TYPE::Heavenly: return "icon/icon_action_natural.png";
        case ACTION_TYPE::MissingSuit: return suitPicture("txt/txt_miss_%s.png", action.value);
        case ACTION_TYPE::Chow: return "icon/icon_action_chow.png";
        default: return {};
    }
}

void Role::showAction(const QYACTIONTYPE& action) {
    // A new action replaces one that is still showing, and one without a picture just clears it.
    m_actionHolder->removeAllChildren();
    const std::string picture = getActionRes(action);
    if (picture.empty()) return;

    const bool isSuit = action.action == ACTION_TYPE::MissingSuit;
    m_actionHolder->setScale(isSuit ? 1 : 0.7f);
    // The picture is gone after 1.8 seconds: 0.3 to appear, 0.8 to stay, 0.3 to fade and 0.4
    // before it removes itself. A suit starts at 1.3 and shrinks to 1 as it fades. Other pictures
    // are at 1 already, so they only fade, at the holder's 0.7.
    m_actionHolder->add(sprite(picture), {.scale = isSuit ? 1.3f : 1, .opacity = 0})
        ->run(act::sequence(act::fadeIn(0.3f), act::delay(0.8f), act::spawn(act::scaleTo(0.3f, 1), act::fadeOut(0.3f)),
                            act::delay(0.4f), act::removeSelf()));
}

void Role::onHeadClick() const {
    QYSEAT seat = m_seat;
    // The number is filled in on a copy, so a click on an empty seat, whose record is a default
    // one, still tells which seat was meant.
    seat.seat = m_userSeat;
    dispatchEvent(NTF_HEAD_CLICK, seat);
}
