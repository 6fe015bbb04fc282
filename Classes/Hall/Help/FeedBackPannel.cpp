/*
 * Lays out the about page and watches its channel label for gestures. The buttons only dispatch a
 * help event with their type, so what they open is decided by its listener. A touch that starts on
 * the label starts the hold timer; lifting or cancelling it stops the timer, and a lift that is
 * still on the label also goes to checkReview as a tap. The tap count and the time of the last tap
 * carry over from one touch to the next.
 */
#include "Hall/Help/FeedBackPannel.h"

#include "App/Config/Constants.h"
#include "App/Config/Deployment.h"
#include "Engine/Core/Clock.h"
#include "Hall/Navigation/TabbedPage.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/HallEvents.h"

namespace {

constexpr float kHoldTime = 10;
constexpr int kTapsToUnlock = 10;
constexpr double kLongestPause = 0.5;

}  // namespace

// The device size is divided by the scale that is set next, so the scaled node covers the device
// exactly: 1500 wide at a scale of 1.25 makes 1200 units, drawn 1500 wide.
FeedBackPannel::FeedBackPannel() : Node(WindowUtil::sizeDevice * (1 / WindowUtil::scaleFit)) {
    setScale(WindowUtil::scaleFit);
    m_channel = add(label(std::string("渠道号：") + CHANNEL_TYPE, 24, Palette::Brown),
                    {.at = {getWidth() - 35, tall(35)}, .anchor = Anchor::Right});
    initLeftContent();
    initTeamMember();
    initMenu();
    setTouchEnabled(true);
}

void FeedBackPannel::initLeftContent() {
    auto* icon = add(sprite("icon/icon_app.png"), {.at = {289, tall(436)}});
    icon->setScale(tall(231) / icon->getHeight());
    add(label(config::deployment().productName, 34, Palette::LightBrown), {.at = {289, tall(296)}})
        ->setOutline(Palette::LightBrown, 1);
    float y = tall(246);
    for (const auto& line : config::deployment().legalNotice) {
        // The line is placed at the current y, and its own height then moves y down for the next
        // one, so no fixed step is needed.
        y -= add(label(line, 26, Palette::LightBrown), {.at = {289, y}})->getHeight();
    }
}

void FeedBackPannel::initTeamMember() {
    constexpr std::array kRoles{"策划:  ", "开发:  ", "美术:  ", "测试:  ", "运营:  "};
    add(nineSlice("bg/bg_change_brown_line.png", Size{658, tall(460)}),
        {.at = {550, tall(360)}, .anchor = Anchor::Left});
    add(label("团队成员", 32, Palette::DarkRed), {.at = {645, tall(507)}, .anchor = Anchor::BottomLeft});
    const auto& members = config::deployment().teamMembers;
    // Rows go down from 456 to 456 - 4 * 54 = 240, before tall() is applied. A list shorter than
    // the roles leaves the later roles without a name, and entries beyond the last role are not
    // shown.
    for (std::size_t row = 0; row < kRoles.size(); ++row) {
        const float y = tall(456 - 54.0f * row);
        add(label(kRoles[row], 28, Palette::DarkRed), {.at = {640, y}, .anchor = Anchor::BottomLeft});
        if (row < members.size())
            add(label(members[row], 28, Palette::Brown), {.at = {723, y}, .anchor = Anchor::BottomLeft});
    }
}

void FeedBackPannel::initMenu() {
    const auto addButton = [this](LabelButtonStyle style, const char* text, float x, HELP_EVENT_TYPE type) {
        add(labelButton(style, text, 220, withClick([type] { dispatchEvent(NTF_HELP_USER_CLICK, type); })),
            {.at = {x, tall(108)}});
    };
    addButton(LabelButtonStyle::BorderYellow, "用户反馈", 287, HELP_EVENT_TYPE::Feedback);
    addButton(LabelButtonStyle::BorderGreen, "服务条例", getWidth() / 2, HELP_EVENT_TYPE::TermsOfService);
    addButton(LabelButtonStyle::BorderGreen, "常见问题", getWidth() - 287, HELP_EVENT_TYPE::CommonProblems);
}

bool FeedBackPannel::onTouchBegan(const Touch& touch) {
    if (!m_channel->containsWorldPoint(touch.location)) return false;
    // Nothing checks the finger while it moves, so the timer runs on until the touch ends or is
    // cancelled, even if it slides off the label.
    after(kHoldTime, [] { dispatchEvent(NTF_CHANGE_SERVER); });
    return true;
}

void FeedBackPannel::onTouchEnded(const Touch& touch) {
    unTickAll();
    if (m_channel->containsWorldPoint(touch.location)) checkReview();
}

// The first tap after a pause only ends the old run.
void FeedBackPannel::checkReview() {
    const double now = engine::Clock::now();
    // Taps 0.3 seconds apart unlock at the tenth, 2.7 seconds after the first. A gap of 0.6 sets
    // the count to 0 and clears the time; if the time stayed, the next tap would be measured
    // against the old run and could be dropped as well.
    if (m_lastTapAt && now - *m_lastTapAt > kLongestPause) {
        m_tapCount = 0;
        m_lastTapAt.reset();
        return;
    }
    m_lastTapAt = now;
    if (++m_tapCount < kTapsToUnlock) return;
    m_tapCount = 0;
    dispatchEvent(EVT_INNER_LINK, QYINNERLINK{.type = InnerLinkType::Profile});
    toast("解锁成功！", 2);
}
