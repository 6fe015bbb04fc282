/*
 * Lays out the wheel, pot bar and grade buttons, and plays a draw from spin to prize. Choosing a
 * grade goes through showGrade, which refreshes wheel, bar, draw button and tip together;
 * updateView takes new grades and refreshes all of these but the wheel. onDraw merely sends the
 * request, and the spin begins when onStartDraw receives the key of the winning group. MammonModel
 * holds the two states that outlive a single call: whether a spin is running and whether the
 * dialog is closed.
 */
#include "SideGames/Mammon/MammonDialog.h"

#include <algorithm>

#include "App/Framework/AppModel.h"
#include "App/Util/MusicUtil.h"
#include "Engine/Core/Random.h"
#include "Shared/Events/MammonEvents.h"
#include "Shop/Model/PropModel.h"
#include "SideGames/Flight.h"
#include "SideGames/Mammon/MammonHelpPannel.h"
#include "SideGames/Mammon/MammonTiming.h"
#include "SideGames/Mammon/MammonWheel.h"
#include "SideGames/Model/MammonModel.h"
#include "Welfare/Rewards/GetAwardsAction.h"

namespace {

constexpr Vec2 MAMMON_BG_CENTRE{326, 323};
constexpr Vec2 kStringTop{626, 570};
constexpr Size kFullBar{264, 30};
constexpr float kMinBarWidth = 30;
constexpr int kNoDraw = -1;

constexpr const char* kEncouragements[]{"存入游戏豆，存满即可开启大奖！", "每局拜一拜，中奖不见怪！",
                                        "每天拜一拜，早晚高富帅"};

MammonModel& mammon() {
    return model<MammonModel>();
}

}  // namespace

// The order matters: the grade buttons are laid out by the number of grades, and showGrade touches
// the wheel, halo, buttons, bar and tip, so it must follow all three init calls.
MammonDialog::MammonDialog(MammonGrades grades, MammonAwards groups)
    : m_grades(std::move(grades)), m_groups(std::move(groups)) {
    m_root = add(make<Node>(), {.at = mammon().getMammonButtonPos(), .scale = 0});
    initView();
    initGradeButtons();
    initProgress();
    showGrade(MAMMON_TYPE::Primary);
    setOpacity(0);
    setKeyEnabled(true);
}

void MammonDialog::initView() {
    m_background = m_root->add(sprite("mammon/mammon_bg.png"), {.at = {52, 15}});
    m_wheel = m_background->add(make<MammonWheel>(), {.at = MAMMON_BG_CENTRE});
    m_root->add(sprite("mammon/mammon_figure.png"), {.at = {-325, -115}});

    m_bubble = m_root->add(nineSlice("bg/bg_deep_pop_edge.png", Size{274, 140}, {22, 33, 20, 20}), {.at = {-382, 179}});
    m_tip = m_bubble->add(label("", 28), {.at = m_bubble->getCenter() + Vec2{5, 0}});
    // Measures eight full-width characters to get the wrapping width, so the tip breaks after
    // about eight of them.
    m_tip->setDimensions(label("正正正正正正正正", 28)->getWidth());
    m_tip->setAlignment(TextAlign::Left);

    m_root->add(pictureButton("button/btn_green_close.png", [this] { onClose(); }),
                {.at = {640, 360 / WindowUtil::scaleFit * WindowUtil::scaleY}, .anchor = Anchor::TopRight});
}

void MammonDialog::initGradeButtons() {
    const bool hasThree = m_grades.size() > 2;
    const float length = hasThree ? 475 : 375;
    m_background->add(nineSlice("mammon/mammon_red_line.png", Size{length, 3}, {1, 0, 2, 3}),
                      {.at = kStringTop, .anchor = Anchor::Left, .rotation = 90});
    m_background->add(sprite(hasThree ? "mammon/mammon_knot_small.png" : "mammon/mammon_knot.png"),
                      {.at = kStringTop + Vec2{5, 14 - length}, .anchor = Anchor::Top});
    m_halo = m_background->add(sprite("mammon/mammon_btn_aperture.png"));

    // Buttons hang downwards from here, each starting where the previous one ends. Three small
    // ones touch; two large ones are 8 apart.
    Vec2 top = kStringTop - Vec2{0, 38};
    for (const MAMMON_TYPE grade : {MAMMON_TYPE::Primary, MAMMON_TYPE::Middle, MAMMON_TYPE::High}) {
        if (grade == MAMMON_TYPE::High && !hasThree) break;
        addGradeButton(grade, top);
        top.y -= m_gradeButtons.back().button->getHeight() + (hasThree ? 0 : 8);
    }
}

void MammonDialog::addGradeButton(MAMMON_TYPE grade, Vec2 top) {
    const bool isSmall = m_grades.size() > 2;
    const auto button = pictureButton(isSmall ? "mammon/mammon_btn_dim_small.png" : "mammon/mammon_btn_dim.png",
                                      [this, grade] { selectMenuClick(grade); });
    // The disabled look is the lit one, because showGrade disables the chosen grade's button; that
    // also stops it from being tapped again.
    button->setDisabledLook(sprite(isSmall ? "mammon/mammon_btn_light_small.png" : "mammon/mammon_btn_light.png"));
    m_background->add(button, {.at = top, .anchor = Anchor::Top});

    const auto name = bitmapLabel(MammonGradeLook::of(grade, m_grades.size()).name, "fonts/common_fnt_5.fnt");
    name->setMaxLineWidth(36);
    m_background->add(name, {.at = button->getBoundingBox().center()});
    m_gradeButtons.push_back({grade, button, name});
}

void MammonDialog::initProgress() {
    auto* pot = m_background->add(sprite("mammon/mammon_progress_bg.png"), {.at = {334, 38}});
    const float middle = pot->getWidth() / 2;
    const auto drawLook = [] { return nineSlice("mammon/mammon_btn_draw.png", Size{282, 67}); };
    m_draw = pot->add(lookButton(drawLook, [this] { onDraw(); }), {.at = {middle, 85}});
    m_drawLabel = m_draw->add(bitmapLabel("", "fonts/common_fnt_7.fnt"), {.at = m_draw->getCenter()});
    m_bar = pot->add(nineSlice("mammon/mammon_progress_bar.png"), {.at = {24, 32}, .anchor = Anchor::Left});
    m_progress = pot->add(label("", 20), {.at = {middle, 32}});
    m_progress->setOutline(Palette::Brown, 2);
    pot->add(pictureButton("mammon/mammon_btn_help.png", withClick([this] { onHelp(); })),
             {.at = pot->getSize().at(Anchor::TopRight) - Vec2{10, 10}});
}

void MammonDialog::onEnter() {
    m_isAppearing = true;
    m_shown.enter(*this, [this] {
        m_isAppearing = false;
        // Carries out an opening that was asked for while the pictures were still loading; the
        // exchange makes sure it runs once.
        if (std::exchange(m_extendsOnAppearing, false)) extendRootNode();
    });
}

void MammonDialog::extendRootNode() {
    if (m_isAppearing) {
        m_extendsOnAppearing = true;
        return;
    }
    updateTips();
    // Needed on reopening, since onClose ends by hiding the dialog.
    setVisible(true);
    stopAllActions();
    run(act::fadeTo(kFlightSeconds, kDim.a));
    m_root->stopAllActions();
    m_root->run(flyTo(getCenter(), WindowUtil::scaleFit));
    // A reopening may find the bubble faded or fading, so it is made opaque again before its three
    // seconds of rest and one-second fade.
    m_bubble->stopAllActions();
    m_bubble->setOpacity(255);
    m_bubble->run(act::sequence(act::delay(3), act::fadeOut(1)));
}

void MammonDialog::updateView(MammonGrades grades) {
    m_grades = std::move(grades);
    m_tip->setText(canDraw() ? "现在可以抽奖品了，祝君好运。" : "存满游戏豆即可抽取丰厚奖品。");
    updateProgress();
    updateMenuState();
}

void MammonDialog::selectMenuClick(MAMMON_TYPE grade) {
    // The grade stays fixed during a spin, because onTimerEnd lands on the wheel that showGrade
    // filled.
    if (mammon().getMammonning()) return;
    playClick();
    showGrade(grade);
}

void MammonDialog::showGrade(MAMMON_TYPE grade) {
    m_grade = grade;
    for (const GradeButton& entry : m_gradeButtons) {
        const bool isChosen = entry.grade == grade;
        entry.button->setEnabled(!isChosen);
        entry.name->setOpacity(isChosen ? 255 : 178);
        if (isChosen) m_halo->setPosition(entry.button->getBoundingBox().center() + Vec2{0, 10});
    }
    m_wheel->updateItems(selected(), m_groups, MammonGradeLook::of(grade, m_grades.size()));
    updateProgress();
    updateMenuState();
    updateTips();
}

QYMAMMONCONFIG MammonDialog::selected() const {
    const auto found = m_grades.find(m_grade);
    // A grade absent from the map yields a default record, so callers need no check of their own.
    return found != m_grades.end() ? found->second : QYMAMMONCONFIG{};
}

void MammonDialog::updateProgress() {
    const QYMAMMONCONFIG grade = selected();
    // With a cost of 1000, 300 saved gives a bar 79.2 wide, 50 gives 13.2 raised to 30, and 1500
    // stays at 264. An empty pot hides the bar, as the minimum width would otherwise show. A cost
    // of zero counts as full.
    const float fill = grade.cost > 0 ? static_cast<float>(grade.savemoney) / static_cast<float>(grade.cost) : 1;
    m_bar->setSize({std::clamp(fill * kFullBar.width, kMinBarWidth, kFullBar.width), kFullBar.height});
    m_bar->setVisible(fill > 0);
    m_progress->setText(engine::format("%d/%d", grade.savemoney, grade.cost));
}

void MammonDialog::updateMenuState() {
    const QYMAMMONCONFIG grade = selected();
    // Whole draws only: 2500 saved at a cost of 1000 gives 2, shown as " x2". Below one draw the
    // suffix is left out.
    const int draws = grade.cost > 0 ? grade.savemoney / grade.cost : 0;
    m_drawLabel->setText("抽话费" + (draws > 0 ? engine::format(" x%d", draws) : ""));
    m_draw->setEnabled(canDraw());
    m_draw->setGray(!canDraw());
}

void MammonDialog::updateTips() {
    constexpr int kLast = std::ssize(kEncouragements) - 1;
    m_tip->setText(canDraw() ? "现在可以抽取奖品了，祝君好运。" : kEncouragements[engine::Random::between(0, kLast)]);
}

void MammonDialog::onDraw() {
    // Covers the spin itself; between the tap and the reply, the controller's pending flag drops a
    // second draw.
    if (mammon().getMammonning()) return;
    playClick();
    dispatchEvent(EVT_MAMMON_DRAW, m_grade);
}

void MammonDialog::onStartDraw(int seq) {
    if (seq == kNoDraw) return;
    util::MusicUtil::PlayEffectMusic("music/bet/sfx_bet_spin.mp3");
    // Locks grade and draw taps until onTimerEnd releases them.
    mammon().setMammonning(true);
    m_wheel->startSmear();
    after(kMammonDrawSeconds, [this, seq] { onTimerEnd(seq); });
}

void MammonDialog::onTimerEnd(int seq) {
    // Released before the early return below, so a draw that ends while the dialog is closed does
    // not leave the taps locked. The wheel lands in that case too, and just the award display is
    // skipped.
    mammon().setMammonning(false);
    m_wheel->landOn(seq);
    const auto group = m_groups.find(seq);
    if (mammon().getMammonHide() || group == m_groups.end() || group->second.items.empty()) return;

    std::vector<QYPROPINFO> prizes;
    for (const QYMAMMONITEM& item : group->second.items) prizes.push_back({.id = item.id, .num = item.num});
    showAwards(model<PropModel>().getPropCfgInfos(prizes), "恭喜你获得了");
}

void MammonDialog::onHelp() {
    m_root->add(make<MammonHelpPannel>());
}

void MammonDialog::onClose() {
    playClick();
    // Cancels a postponed opening, which would otherwise fly the dialog out again after it was
    // closed.
    m_extendsOnAppearing = false;
    // The table button reads this flag: once set, a tap there asks for this dialog to be shown
    // instead of requesting the grades again.
    mammon().setMammonHide(true);
    m_root->stopAllActions();
    m_root->run(flyTo(mammon().getMammonButtonPos(), 0));
    stopAllActions();
    run(act::sequence(act::fadeOut(kFlightSeconds), act::hide()));
}

bool MammonDialog::onKeyReleased(Key) {
    // A closed dialog still exists, so it must leave the key unhandled instead of closing a second
    // time.
    if (mammon().getMammonHide()) return false;
    onClose();
    return true;
}
