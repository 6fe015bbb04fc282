/*
 * Runs the lottery board: choosing a grade, spinning once or repeatedly, and shrinking into the
 * table's button. A spin goes out as an event, comes back through onBeted, turns the ring and ends
 * in onSpinEnd, which leads to the next one if automatic spinning is on. The betting, automatic
 * and hidden flags live in BetModel, shared with the button and the controller, while m_locked
 * marks a flight to or from the button. A failed spin, or an automatic one that may not start,
 * ends in returnToIdle.
 */
#include "SideGames/Bet/BetLayer.h"

#include <algorithm>

#include "App/Config/Deployment.h"
#include "App/Framework/AppModel.h"
#include "App/Util/MusicUtil.h"
#include "Shared/Events/BetEvents.h"
#include "SideGames/Bet/BetAffordability.h"
#include "SideGames/Bet/BetDialogs.h"
#include "SideGames/Bet/BetGradeBar.h"
#include "SideGames/Bet/BetInfoBar.h"
#include "SideGames/Bet/BetRing.h"
#include "SideGames/Bet/BetTiming.h"
#include "SideGames/Bet/BetTipLine.h"
#include "SideGames/Flight.h"
#include "SideGames/Model/BetModel.h"

namespace {

BetModel& bet() {
    return model<BetModel>();
}

void playUnlessHidden(const std::string& sound) {
    if (!bet().isHidden()) util::MusicUtil::PlayEffectMusic(sound);
}

RefPtr<Button> redButton(const char* word, Button::Callback onClick) {
    const auto look = [word](const char* state) {
        return LabelButton::createResSprite(engine::format("bet/btn_red_%s.png", state),
                                            engine::format("bet/txt_%s_%s.png", word, state));
    };
    return make<ImageButton>(look("normal"), look("selected"), std::move(onClick), look("selected"));
}

}  // namespace

BetLayer::BetLayer(bool hiddable, BET_GRADE grade) : m_hiddable(hiddable), m_grade(grade) {
    // On windows as wide as 16:9 or wider the fit factor is the vertical one; a narrower window shrinks the board to
    // its width instead of cutting off the automatic button.
    m_root = add(make<Node>(), {.at = getCenter(), .scale = WindowUtil::scaleFit});
    m_menuLayer = add(make<Node>());
    // Made but not added; onSelect puts it over the running scene while the ring changes its
    // items.
    m_shield = make<ShieldLayer>(windowSize());

    addFrame();
    addSpinButtons();
    addCornerButton();
    // A board that can be minimised offers BeanTickets where the other offers Beans.
    const std::vector grades{BET_GRADE::Free, hiddable ? BET_GRADE::BeanTickets : BET_GRADE::Beans, BET_GRADE::Tycoon};
    m_gradeBar = m_root->add(make<BetGradeBar>(grades, [this](BET_GRADE chosen) { onSelect(chosen); }));
    m_infoBar = m_menuLayer->add(make<BetInfoBar>(unlessLocked(&BetLayer::onRecord)));
    // Comes after the parts above, because onSelect uses the ring, the tip line, the switches and
    // the grade bar.
    preselect();
    setKeyEnabled(true);
}

// A board made minimised, for automatic spinning at a table, stays out of sight when its pictures come in.
void BetLayer::onEnter() {
    m_shown.enter(*this, [this] {
        // While the board flies to the button the lock is on, and it must stay visible until
        // hideMenu.
        if (bet().isHidden() && !m_locked) setVisible(false);
    });
}

void BetLayer::addFrame() {
    m_root->add(make<engine::DrawNode>(), {.at = {0, 95}})->fillRect({-368, -177.5, 736, 355}, Colors::Black);
    m_ring = m_root->add(make<BetRing>(), {.at = {-300, 188}});
    m_root->add(sprite("bet/bg_bet.png"), {.at = {0, -40}});
    m_root->add(sprite("bet/text_title.png"), {.at = {-2, 308}});
    m_root->add(label(config::deployment().lotteryDisclaimer, 22, {45, 128, 184}), {.at = {0, -94}});
    m_tipLine = m_root->add(make<BetTipLine>(), {.at = {0, 88}});
}

void BetLayer::addSpinButtons() {
    m_start = m_root->add(redButton("start", unlessLocked(&BetLayer::onStart)), {.at = {288, -205}});
    m_pause = m_root->add(redButton("pause", unlessLocked(&BetLayer::onPause)), {.at = {288, -205}, .visible = false});

    constexpr auto kOff = "bet/btn_auto_normal.png";
    constexpr auto kOn = "bet/btn_auto_selected.png";
    const engine::Placement switchPlace{.at = {441, -203}, .visible = false};
    m_autoOff = m_root->add(imageButton(kOff, kOn, unlessLocked(&BetLayer::onAuto)), switchPlace);
    m_autoOn = m_root->add(imageButton(kOn, kOff, unlessLocked(&BetLayer::onAuto)), switchPlace);
}

void BetLayer::addCornerButton() {
    constexpr auto kClose = "button/btn_x.png";
    const auto button = m_hiddable ? pictureButton("bet/btn_minimize.png", [this] { onHidden(); })
                                   : pictureButton(kClose, unlessLocked(&BetLayer::onClose));
    const Vec2 inset = imageSize(kClose).center() + Vec2{20, m_hiddable ? 10 : 20};
    const float fit = WindowUtil::scaleFit;
    m_menuLayer->add(button, {.at = windowSize().at(Anchor::TopRight) - inset * fit, .scale = fit});
}

Button::Callback BetLayer::unlessLocked(void (BetLayer::*action)()) {
    // The lock is tested at the click, not when the button is made.
    return withClick([this, action] {
        if (!m_locked) (this->*action)();
    });
}

void BetLayer::preselect() {
    const auto& grades = m_gradeBar->getGrades();
    // A minimised board takes up the model's current grade, unless Free was asked for. None is not
    // in the list, so it selects nothing.
    const BET_GRADE first = m_grade != BET_GRADE::Free && bet().isHidden() ? bet().getBetGrade() : m_grade;
    if (std::ranges::count(grades, first) > 0) onSelect(first);

    // The place counts from 1: 2 picks grades[1] and overrides the choice above. Resetting it to
    // -1 makes it count once.
    const int place = bet().getBetType();
    if (place >= 1 && place <= std::ssize(grades)) onSelect(grades[place - 1]);
    bet().setBetType(-1);
}

void BetLayer::onSelect(BET_GRADE grade) {
    util::MusicUtil::PlayEffectMusic("music/bet/sfx_bet_click.mp3");
    if (bet().isBetting() || m_locked) return;

    m_grade = grade;
    m_gradeBar->markSelected(grade);
    bet().setAutoBet(false);
    showAutos(grade != BET_GRADE::Free);

    const QYBETTYPEINFO info = bet().getBetInfo(grade);
    m_tipLine->displayTip(info.text, 3);
    // The shield goes up before the update, because a callback run at once would otherwise come
    // too early and leave it on the screen.
    runningScene()->add(m_shield, {.z = engine::kTopZ});
    m_ring->updateItems(info.awards, [this] { m_shield->removeFromParent(); });
}

// A press during a spin ends automatic spinning.
void BetLayer::onStart() {
    if (bet().isBetting()) return enableAuto(false);
    if (!isBetable()) return;

    showPause(bet().isAutoBet());
    m_start->setEnabled(false);
    bet().setBetGrade(m_grade);
    m_tipLine->displayTip("啪啪以啪啪……大奖要来啦……");
    dispatchEvent(EVT_BET_BET, m_grade);
}

// A grade of type None is refused without a word, a countdown gets a toast, and checkBetCost does
// its own telling.
bool BetLayer::isBetable() {
    const QYBETTYPEINFO info = bet().getBetInfo(m_grade);
    if (info.type == BET_GRADE::None) return false;
    if (info.leftTime > 0) {
        toastAt(345, "您太着急了，这啪还得再等等，试试别的吧！");
        return false;
    }
    return checkBetCost(info, m_hiddable);
}

void BetLayer::onBeted(const BetOutcome& outcome) {
    // The controller updates the model before it reports a good spin, so a new countdown can start
    // here.
    m_gradeBar->refreshTime();
    updateAsset();
    if (outcome.code != 0) return returnToIdle();

    if (m_ring->startSpin(outcome.seq, [this, seq = outcome.seq] { onSpinEnd(seq); })) {
        playUnlessHidden("music/bet/sfx_bet_spin.mp3");
    } else {
        // The controller credits a prize that is not on the ring all the same.
        tickOnce(&BetLayer::returnToIdle, kBetSpinSeconds);
    }
}

void BetLayer::onSpinEnd(int seq) {
    m_tipLine->showMarquee();
    playUnlessHidden(engine::format("music/bet/sfx_bet_win_%d.mp3", bet().getWinLevel(m_grade, seq)));
    // Makes the controller credit the prize, so it goes out before the balances are redrawn.
    dispatchEvent(EVT_BET_ADD);
    updateAsset();

    m_start->setEnabled(!bet().isAutoBet());
    if (bet().isAutoBet()) return showBetedEnd();
    m_menuLayer->add(make<BetedItem>(seq));
}

void BetLayer::showBetedEnd() {
    m_ring->showWon();
    if (!bet().isAutoBet()) return;
    // Checked before each further automatic spin, since the last one may have used up the balance.
    if (!isBetable()) return returnToIdle();
    dispatchEvent(EVT_BET_AUTO, m_grade);
}

void BetLayer::returnToIdle() {
    showPause(false);
    m_start->setEnabled(true);
    enableAuto(false);
    m_tipLine->showMarquee();
}

void BetLayer::onAuto() {
    enableAuto(!bet().isAutoBet());
    // Switching on while idle does not spin: the start button stays until it is pressed. During a
    // spin the pause button replaces it at once.
    showPause(bet().isAutoBet() && bet().isBetting());
}

// The spin under way runs on; the start button is back in view but stays disabled until onSpinEnd.
void BetLayer::onPause() {
    enableAuto(false);
    showPause(false);
}

void BetLayer::enableAuto(bool on) {
    bet().setAutoBet(on);
    showAutos(m_grade != BET_GRADE::Free);
}

void BetLayer::showAutos(bool show) {
    // The free grade hides both switches and is not spun automatically, so hiding them also clears
    // the flag.
    if (!show) bet().setAutoBet(false);
    m_autoOff->setVisible(show && !bet().isAutoBet());
    m_autoOn->setVisible(show && bet().isAutoBet());
}

void BetLayer::showPause(bool show) {
    m_pause->setVisible(show);
    m_start->setVisible(!show);
}

void BetLayer::onClose() {
    if (!bet().isBetting()) dispatchEvent(NTF_BETLAYER_COLSE);
}

void BetLayer::onRecord() {
    if (!bet().isBetting()) dispatchEvent(EVT_BET_RECORD);
}

bool BetLayer::onKeyReleased(Key) {
    // A minimised board leaves the key alone. Otherwise the key counts as handled, even when a
    // running spin keeps the board from closing.
    if (m_hiddable && bet().isHidden()) return false;
    if (m_hiddable) {
        onHidden();
    } else if (!bet().isBetting()) {
        removeFromParent();
    }
    return true;
}

void BetLayer::onHidden() {
    if (bet().isHidden()) return;
    if (bet().isEnableNoticeTip()) dispatchEvent(NTF_HIDDEN_BET_NOTICE);
    // Set at the start of the flight, so that a prize falling due during it is already reported as
    // unseen.
    bet().setHide(true);
    bet().enableMinimizeTip(false);
    m_locked = true;
    m_root->stopAllActions();
    m_root->run(flyTo(bet().getBetButtonPos(), 0));
    run(act::sequence(act::delay(kFlightSeconds), act::fadeOut(0.2f), act::call([this] { hideMenu(); })));
}

void BetLayer::onHiddenBetOpen() {
    if (!bet().isHidden()) return;
    bet().setHide(false);
    m_locked = true;
    // Cancels a minimising sequence still under way, whose hideMenu would otherwise hide the board
    // again. The opacity is restored next because that sequence fades it to 0.
    stopAllActions();
    place({.opacity = kDim.a, .visible = true});
    m_shield->setVisible(true);
    m_root->stopAllActions();
    m_root->place({.at = bet().getBetButtonPos(), .scale = 0});
    m_root->run(act::sequence(flyTo(getCenter(), WindowUtil::scaleFit), act::call([this] { showMenu(); })));
}

// The spin is only pretended for now, so that the table's button blinks.
void BetLayer::onAutoBetHidden() {
    enableAuto(true);
    bet().setBetting(true);
    m_root->place({.at = bet().getBetButtonPos(), .scale = 0});
    setOpacity(0);
    hideMenu();
    tickOnce(&BetLayer::resumeAutoBet, kBetSpinSeconds);
}

void BetLayer::resumeAutoBet() {
    // Cleared first, because onStart takes a set flag for a press during a spin and would switch
    // automatic spinning off. If the flag is still clear afterwards, no spin has started and the
    // board goes idle.
    bet().setBetting(false);
    if (bet().isAutoBet()) onStart();
    if (!bet().isBetting()) returnToIdle();
}

void BetLayer::hideMenu() {
    m_locked = false;
    setVisible(false);
    // The shield hangs on the scene, not on the board, so hiding the board does not hide it.
    m_shield->setVisible(false);
    m_menuLayer->setVisible(false);
}

void BetLayer::showMenu() {
    m_locked = false;
    m_menuLayer->setVisible(true);
}

// Passed on whether or not the board is minimised, so the tip line does not miss a message.
void BetLayer::onNewHorn(const QYHORNINFO& horn) {
    m_tipLine->onNewHorn(horn);
}

void BetLayer::onHornPopDisplayEnd() {
    m_tipLine->onHornPopDisplayEnd();
}

void BetLayer::updateAsset() {
    m_infoBar->updateAsset();
}

void BetLayer::updateRedFlag() {
    m_gradeBar->updateRedFlag();
}
