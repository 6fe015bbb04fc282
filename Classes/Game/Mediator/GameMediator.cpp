/*
 * Runs a hand on the table: createViews() makes the layers and keeps those that later calls need,
 * and the overridden steps add prompts, voices and animations to the base's. At the end
 * showResult() reads the outcome from the models, has createResultLayers() build a brief and a
 * detailed screen, and shows only the brief one. The detailed one waits in m_resultDetail. The
 * layer members are null until createViews() has run, and the handlers use them without a check.
 */
#include "Game/Mediator/GameMediator.h"

#include "App/Config/PlayTypes.h"
#include "App/Model/Profile.h"
#include "App/Util/MusicUtil.h"
#include "Engine/Core/Random.h"
#include "Game/Mediator/SideFeatureComponent.h"
#include "Game/Mediator/TrusteeshipComponent.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/View/Menus/GameMenu.h"
#include "Game/View/Options/OptionLayer.h"
#include "Game/View/Overlays/AnimateLayer.h"
#include "Game/View/Overlays/CatchChickLayer.h"
#include "Game/View/Table/DirectionCountTime.h"
#include "Game/View/Tips/GameTipLayer.h"
#include "Match/Model/DuelMatchModel.h"
#include "Result/Brief/ResultBriefLayer.h"
#include "Result/Detail/ResultLayer.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shop/Model/FreeMoneyModel.h"

using util::MusicUtil;

namespace {

constexpr int kWallSize = 108;
constexpr int kTwoPlayerWallSize = 64;

// Lists the voices to choose from for a kind of win. An empty list, given for the kinds not named
// here, means that no voice is played.
std::vector<const char*> huVoices(WIN_TYPE type) {
    constexpr auto kCommon = "sfx_hu_common.mp3";
    switch (type) {
        case WIN_TYPE::AfterKong:
        case WIN_TYPE::SelfDrawn: return {"sfx_me_grab_1.mp3", "sfx_me_grab_2.mp3", kCommon};
        case WIN_TYPE::HotShot:
        case WIN_TYPE::RobbedKong:
        case WIN_TYPE::Discard: return {"sfx_hu_1.mp3", "sfx_hu_2.mp3", kCommon};
        case WIN_TYPE::Heavenly:
        case WIN_TYPE::Earthly: return {kCommon};
        default: return {};
    }
}

// What the player won or lost in a duel that is over and may be fought again; 0 for any other result.
int revengeScore() {
    const QYRESULTDATA result = model<GameModel>().getResultData();
    // A temporary result, or one without duel_relive, counts as 0, so showResult() then sets no
    // countdown and asks for no red bags.
    const bool allowsRevenge = model<OnlineModel>().getDuelMatch() && !result.temporary && result.duel_relive;
    return allowsRevenge ? model<GameModel>().getMyResultData().total_score : 0;
}

}  // namespace

GameMediator::GameMediator(std::string name) : TableMediator(std::move(name)) {
    on(NTF_SHOW_ACTION, &GameMediator::onShowAction);
    on(NTF_STORE_CHICK_DATA, [this](const ChickCount& count) { m_chicks->storeChickNumData(count.seat, count.num); });
    on(NTF_HIDE_GAME_MOREMENU, [this] { m_menu->hideMoreMenu(); });
    on(NTF_REMOVE_RESULT_DETAIL, &GameMediator::removeResultDetail);
    on(NTF_UPDATE_N2HANDREADY, [this](int seat) {
        if (seat == SEAT::Self) tips().showHandReadyShield();
    });
}

GameMediator::Views GameMediator::createViews() {
    const int seatCount = config::getSeatTotal(playType());
    m_options = make<OptionLayer>();
    m_menu = make<GameMenu>();
    m_chicks = make<CatchChickLayer>(seatCount);
    m_animations = make<AnimateLayer>(seatCount);
    // The compass is handed over as a factory that holds its own copy of the seat count, so it can
    // still be called after this function has returned.
    return {.compass = [seatCount] { return make<DirectionCountTime>(seatCount); },
            .options = m_options,
            .menu = m_menu,
            .tips = make<GameTipLayer>(playType()),
            .overlays = {m_chicks, m_animations},
            .seatMediators = {"RoleTilesMediator", "RoleMediator", "DeckMediator"}};
}

void GameMediator::onRegister() {
    TableMediator::onRegister();
    // Must stay behind the base's registration, since m_menu is null until createViews() has run.
    m_menu->setBetMenuVisible(profile::isBetEnabled());
    addComponent<TrusteeshipComponent>();
    addComponent<SideFeatureComponent>();
}

void GameMediator::onRemove() {
    TableMediator::onRemove();
    // The detailed result is not held by the result slot, so it has to be taken off separately.
    removeResultDetail();
}

void GameMediator::onOption(const OptionChoice& choice) {
    TableMediator::onOption(choice);
    // Takes down the tip that showStep() put up for this choice.
    if (choice.option == OPT_TYPE::SelectMissing) tips().hideTip();
}

void GameMediator::showStep(const ProcessStep& process) {
    // Selecting a missing suit bypasses the base altogether, which is why the turn is shown
    // explicitly at the end.
    if (process.step != PROCESS::SelectMissing) return TableMediator::showStep(process);
    tips().showTip(TXT_TIP_TYPE::SelectMissing);
    m_options->showSelectMissing(model<GameModel>().getInviteMissingSuit());
    showTurn(process);
}

void GameMediator::onStart() {
    MusicUtil::PlayBackgroundMusic(kTableMusic);
    m_menu->setFuncSetMenuVisible(true);
    dispatchEvent(NTF_TILE_REMAIN, playType() == PLAY_TYPE::TwoPlayer ? kTwoPlayerWallSize : kWallSize);
}

void GameMediator::playVoice(const char* name) {
    MusicUtil::PlayEffectMusic(config::getSfxPath(playType()) + name);
}

void GameMediator::onHandReady() {
    lockHand();
    playVoice("sfx_baoting.mp3");
}

void GameMediator::playHuEffect() {
    const auto voices = huVoices(model<GameModel>().getWinType());
    // The upper argument is the last index, 2 for a list of three. For an empty list it would be
    // -1, hence the check.
    if (!voices.empty()) playVoice(voices[engine::Random::between(0, static_cast<int>(voices.size()) - 1)]);
}

void GameMediator::showCatch() {
    m_chicks->showChickTitle(model<GameModel>().getCatchChick(), 1.5f);
}

void GameMediator::onShowAction(const QYACTIONTYPE& action) {
    if (action.action == ACTION_TYPE::ChargeChick) m_animations->showChickAnimation(AnimateLayer::Chick::Charge);
    if (action.action == ACTION_TYPE::DutyChick) m_animations->showChickAnimation(AnimateLayer::Chick::Duty);
}

bool GameMediator::offersAutoPlay() const {
    return TableMediator::offersAutoPlay() && !model<GameModel>().getN2HandReady();
}

float GameMediator::getResultDelay(RESULT_TYPE) const {
    const auto& game = model<GameModel>();
    // The argument is ignored and the model decides: a win with a caught tile gives 3, while a
    // draw or a win without one gives 2.
    return game.getResultType() == RESULT_TYPE::Win && game.getCatchChick() != kNoTile ? 3 : 2;
}

bool GameMediator::resultDuelMatchVisible() {
    return model<DuelMatchModel>().checkInTime() && currentScene() == SCENE::Game &&
           !model<OnlineModel>().getDuelMatch() && getSeatCount(playType()) != 2;
}

GameMediator::ResultLayers GameMediator::createResultLayers(const ResultOptions& options) {
    const auto& session = model<OnlineModel>();
    // A socket channel in the session, not the current scene, decides whether the screens are
    // built as online ones.
    const bool online = session.getGameChannel<SocketChannel>() != nullptr;
    const auto hand = model<GameModel>().createResultVO();
    const std::string shareReward = model<FreeMoneyModel>().getShareRewardDes();

    const auto detail = ResultLayer::create(online, hand, playType(), 0);
    // The detailed screen may be null. The brief one is still returned, and m_resultDetail then
    // stays empty.
    if (detail) detail->setShareRewardDes(shareReward);
    const auto brief = make<ResultBriefLayer>(hand, playType(), online, session.getDuelMatch());
    brief->setShareRewardDes(shareReward);
    brief->setDuelMatchMenuVisible(options.offersDuel);
    if (options.duelCountdown) brief->setDuelMatchCountTime(*options.duelCountdown);
    return {brief, detail};
}

void GameMediator::showResult(RESULT_TYPE) {
    auto& duel = model<DuelMatchModel>();
    // A duel score of 500 sets the winner's waiting time and later asks for the red bags, -500
    // sets the loser's choosing time, and 0 does neither.
    const int revenge = revengeScore();
    // The offer of a duel and the countdown exclude each other: the offer needs a table that is
    // not in a duel, and a nonzero revenge score needs one that is.
    ResultOptions options{.offersDuel = resultDuelMatchVisible()};
    if (revenge > 0) options.duelCountdown = duel.getDuelMatchConfig().winnerwaittime;
    if (revenge < 0) options.duelCountdown = duel.getDuelMatchConfig().loserselecttime;

    m_chicks->clear();
    // Has to happen before m_resultDetail is overwritten, or an old screen still attached could no
    // longer be reached from here.
    removeResultDetail();
    const ResultLayers layers = createResultLayers(options);
    m_resultDetail = layers.detail;
    resultSlot().show(LAYER::Results, layers.brief);
    // An override of createResultLayers() may return no brief result; the function menu then stays
    // as it was.
    if (layers.brief) m_menu->setFuncSetMenuVisible(false);

    const auto& game = model<GameModel>();
    if (const RESULT_TYPE type = game.getResultType(); type != RESULT_TYPE::None) {
        // Win only says that somebody won, so the player's own pattern tells whether it was this
        // player. A draw gets the winning sound too, and None plays nothing.
        const bool hasWon = type == RESULT_TYPE::Win && game.getMyHuType() != QYHUDATA::kNoPattern;
        MusicUtil::PlayEffectMusic(hasWon || type == RESULT_TYPE::Draw ? kWinSound : kLoseSound);
    }
    if (revenge > 0) {
        // Set before the event goes out, so that a listener that asks the model finds the win
        // recorded.
        duel.setDuelMatchMyWin(true);
        dispatchEvent(NTF_GRAB_REDBAG_LAYER, REDBAG_LAYER::Show);
    }
}

void GameMediator::removeResultDetail() {
    // Only detaches the screen. The reference is kept, so resultDetail() still returns it and it
    // can be attached again.
    if (m_resultDetail) m_resultDetail->removeFromParent();
}

void GameMediator::onRemoveResultPure() {
    TableMediator::onRemoveResultPure();
    // Brings back the function menu that showResult() hid along with showing the brief result.
    m_menu->setFuncSetMenuVisible(true);
    m_chicks->clear();
}
