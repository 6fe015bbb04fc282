/*
 * Adds the Changsha parts to the common table: its views, extra steps, bird catching, win voices
 * and result screen. The base class drives the hand and calls the overrides here, while the events
 * registered in the constructor cover what the base does not know. Most overrides read the current
 * hand from CSGameModel, so the model has to be filled before they are called. createViews makes
 * the bird layer that several handlers use.
 */
#include "ChangSha/Mediator/CSGameMediator.h"

#include <algorithm>

#include "Account/Model/RemoteModel.h"
#include "App/Model/Profile.h"
#include "App/Model/UserModel.h"
#include "App/Util/MusicUtil.h"
#include "ChangSha/Model/CSGameModel.h"
#include "ChangSha/View/CSCatchBirdLayer.h"
#include "ChangSha/View/CSDirectionCountTime.h"
#include "ChangSha/View/CSGameMenu.h"
#include "ChangSha/View/CSOptionLayer.h"
#include "ChangSha/View/CsGameTipLayer.h"
#include "Engine/Core/Random.h"
#include "Game/Model/TableModel.h"
#include "Game/View/Voices.h"
#include "Result/ChangSha/CSResultLayer.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Welfare/Model/SevenDaysGiftBagModel.h"

using util::MusicUtil;

namespace {

constexpr float kMusicGain = 0.8f;

std::string huVoice(CS_WIN_TYPE type, int gender) {
    const auto oneOf = [gender](const char* first, const char* second) {
        // Any gender other than Female falls back to the male folder, so an unset one still has a
        // voice.
        const std::string folder = changShaVoiceFolder(gender == Gender::Female ? gender : Gender::Male);
        return folder + (engine::Random::between(0, 1) == 0 ? first : second);
    };
    // The first group holds wins on a tile the winner drew, the second wins on a tile from another
    // player. Each picks one of two recordings at random.
    switch (type) {
        case CS_WIN_TYPE::SelfDrawn:
        case CS_WIN_TYPE::Heavenly:
        case CS_WIN_TYPE::HaiDiDraw:
        case CS_WIN_TYPE::KongYaoDraw: return oneOf("sfx_zimo1.mp3", "sfx_zimo2.mp3");
        case CS_WIN_TYPE::Discard:
        case CS_WIN_TYPE::Earthly:
        case CS_WIN_TYPE::HaiDiDiscard:
        case CS_WIN_TYPE::KongYaoDiscard:
        case CS_WIN_TYPE::RobbedKong: return oneOf("sfx_win1.mp3", "sfx_win2.mp3");
        default: return "music/girlsound/sfx_hu_common.mp3";
    }
}

}  // namespace

// The handlers that touch m_birds need createViews to have run, since the pointer is empty until
// then.
CSGameMediator::CSGameMediator(std::string name, TableMenu::Play play) : TableMediator(std::move(name)), m_play(play) {
    on(NTF_KONGYAO_DEIC, &CSGameMediator::onKongYaoDice);
    on(NTF_HANDHU_TIP, [this] { tips().showTip(TXT_TIP_TYPE::HandHuWait, "玩家选择是否起手胡中"); });
    on(NTF_OTHER_OPT_TIP, &CSGameMediator::onOtherOptTip);
    on(NTF_CLEAR_READY_TIP, [this] { tips().getTileInfoPanel()->hidePanel(); });
    on(NTF_STORE_BIRDS_DATA,
       [this](const BirdHits& hits) { m_birds->storeChickNumData(hits.seat, hits.num, hits.winPlayer); });
    on(NTF_BIRD_CLEAR, [this] { m_birds->hideBird(); });
    // Clears the birds along with the result, whereas closing the detail below leaves them and
    // brings back the menu button that opens the detail again.
    on(NTF_REMOVE_RESULT, [this] {
        onRemoveResult();
        m_birds->clear();
    });
    on(NTF_REMOVE_RESULT_DETAIL, [this] {
        resultSlot().remove();
        menu().setMenuVisible(MENU::ResultDetail, true);
    });
}

CSGameMediator::Views CSGameMediator::createViews() {
    // Kept as a member as well as handed over with the overlays, because the bird events and
    // showCatch call it directly.
    m_birds = make<CSCatchBirdLayer>();
    // The compass is passed as a factory, the other views ready-made. The seat mediators are given
    // by name, so these strings must match the NAME constants of their classes.
    return {.compass = [] { return make<CSDirectionCountTime>(); },
            .options = make<CSOptionLayer>(),
            .menu = make<CSGameMenu>(m_play),
            .tips = make<CsGameTipLayer>(),
            .overlays = {m_birds},
            .seatMediators = {"CSRoleTilesMediator", "CSRoleMediator", "CSDeckMediator"}};
}

void CSGameMediator::onRegister() {
    TableMediator::onRegister();
    // The bet menu shows only when betting is enabled and the player has no seven days gift.
    menu().setBetMenuVisible(profile::isBetEnabled() && !model<SevenDaysGiftBagModel>().hasSevenDaysGift());
}

void CSGameMediator::onTableClear() {
    TableMediator::onTableClear();
    m_birds->clear();
    menu().setMenuVisible(MENU::ResultDetail, false);
}

void CSGameMediator::showStep(const ProcessStep& process) {
    switch (process.step) {
        // The hand is locked before the turn is shown. The steps below show the turn without
        // locking, and those not listed are left to the base.
        case PROCESS::HaiDi: lockHand(); return showTurn(process);
        case PROCESS::Chow:
        case PROCESS::HandHu:
        case PROCESS::KongYao: return showTurn(process);
        default: return TableMediator::showStep(process);
    }
}

void CSGameMediator::onStart() {
    MusicUtil::PlayBackgroundMusic(kTableMusic, true, kMusicGain);
}

void CSGameMediator::onKongYaoDice() {
    const auto dice = model<CSGameModel>().getDices();
    // front() and back() need at least one die; with exactly one, both are the same.
    if (!dice.empty()) tips().getDice()->playKongYaoAnimation(dice.front(), dice.back());
}

void CSGameMediator::onOtherOptTip() {
    tips().showTip(TXT_TIP_TYPE::OthersChoosing, "等待其他玩家选择");
    tickOnce(&CSGameMediator::onClearTip, 1.5f);
}

void CSGameMediator::playHuEffect() {
    const auto& game = model<CSGameModel>();
    for (const auto& [seat, wins] : game.getWinner()) {
        // A seat can stand among the winners with no wins, and then stays silent. When several
        // seats win, each gets a voice by its own gender, but the way of winning is shared by the
        // whole hand.
        if (wins.empty()) continue;
        const UserId winner = model<TableModel>().getUserInRealSeat(seat);
        MusicUtil::PlayEffectMusic(huVoice(game.getWinType(), model<UserModel>().getDisplayedInfo(winner).gender));
    }
}

void CSGameMediator::showCatch() {
    m_birds->showBridsTitle(model<CSGameModel>().getCatchBirds());
}

// A win waits for its birds.
float CSGameMediator::getResultDelay(RESULT_TYPE type) const {
    if (type == RESULT_TYPE::Win) return 4;
    return type == RESULT_TYPE::NoWinner ? 2 : 0;
}

void CSGameMediator::showResult(RESULT_TYPE type) {
    // A result still on show is removed before the new one takes the slot.
    onRemoveResult();
    const bool isOnline = !model<RemoteModel>().getIsOffline();
    resultSlot().show(LAYER::Results, make<CSResultLayer>(isOnline, model<CSGameModel>().getResultData()));
    // None marks a result that is opened again from the menu, as CSOnlineGameMediator does, so its
    // sound is not repeated.
    if (type != RESULT_TYPE::None) playResultEffect();
}

// A player who only watched another one feed the win hears nothing.
void CSGameMediator::playResultEffect() {
    const auto& game = model<CSGameModel>();
    // With no winner, everybody hears the losing sound. The type comes from the model here, not
    // from the argument of showResult.
    if (game.getResultType() == RESULT_TYPE::NoWinner) MusicUtil::PlayEffectMusic(kLoseSound);
    if (game.getResultType() != RESULT_TYPE::Win) return;

    const QYCSRESULTDATA& result = game.getResultData();
    // Null when the result has no item for this user, hence the tests before each use.
    const QYCSRESULTITEM* mine = result.findItem(model<TableModel>().getMyTableUserId());
    if (mine && mine->is_winner) {
        MusicUtil::PlayEffectMusic(kWinSound);
    } else if ((mine && mine->is_firer) || std::ranges::none_of(result.items, &QYCSRESULTITEM::is_firer)) {
        MusicUtil::PlayEffectMusic(kLoseSound);
    }
}
