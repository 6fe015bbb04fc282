/*
 * Turns config, deposit and draw events into web requests, and their replies into model changes
 * followed by notifications. Handlers store the new pot or grades before announcing them, so
 * listeners that read the model find current values. Two pending flags, cleared when the reply
 * arrives, hold back repeated taps.
 */
#include "SideGames/Mammon/MammonController.h"

#include "App/Model/UserModel.h"
#include "Net/Web/Results/SideGameResults.h"
#include "Net/Web/WebManager.h"
#include "Shared/Events/ErrorEvents.h"
#include "Shared/Events/MammonEvents.h"
#include "Shared/Events/PropEvents.h"
#include "SideGames/Mammon/MammonTiming.h"
#include "SideGames/Model/MammonModel.h"
#include "SideGames/PrizeText.h"
#include "UI/Flow/Replies.h"

namespace {

constexpr int kNotOffered = 1614;
constexpr std::size_t kMinGrades = 2;
constexpr float kRefusalSeconds = 4;

// The two tests are independent: a negative code raises the common error, kNotOffered switches the
// feature off, and other positive codes pass without a message.
void reportConfigFailure(const MammonConfigResult& reply) {
    if (reply.code < 0) dispatchEvent(EVT_COMMON_ERROR, CommonError{reply.code, reply.reason});
    if (reply.code == kNotOffered) model<MammonModel>().setMammonFunctionOpen(false);
}

void announcePot() {
    dispatchEvent(NTF_MAMMON_BUTTON_UPDATE);
    dispatchEvent(NTF_MAMMON_UPDATE_VIEW);
}

void checkMammonPop(const std::vector<QYMAMMONITEM>& prizes) {
    if (prizes.empty()) return;
    dispatchEvent(NTF_MAMMON_HIDE, prizes.size() > 1 ? "表情包x1" : describePrize(prizes[0].id, prizes[0].num));
}

}  // namespace

MammonController::MammonController() : Controller(NAME) {
    on(EVT_MAMMON_CONFIG, &MammonController::onConfigRequest);
    on(EVT_MAMMON_DEPOSIT, &MammonController::doMammonDeposit);
    on(EVT_MAMMON_DRAW, &MammonController::doMammonDraw);
}

void MammonController::onConfigRequest(std::optional<RequestMode> mode) {
    // A request without a mode is refused while another is pending; one that names its mode goes
    // through regardless. Past this check, no mode counts as Visible.
    if (!mode && m_configPending) return toast("数据请求中，请稍后！");
    doGetMammonConfig(mode.value_or(RequestMode::Visible));
}

void MammonController::doGetMammonConfig(RequestMode mode) {
    m_configPending = true;
    engine::log("MammonController::doGetMammonConfig");
    app->web->doGetMammonConfig(
        guarded([this, mode](const MammonConfigResult& reply) { onGetMammonConfigComplete(reply, mode); }));
}

void MammonController::onGetMammonConfigComplete(const MammonConfigResult& reply, RequestMode mode) {
    engine::log("MammonController::onGetMammonConfigComplete");
    m_configPending = false;
    const bool isAskedFor = mode == RequestMode::Visible;
    if (reply.code != 0) {
        // A silent request fails without a word, and the model keeps what it had.
        if (isAskedFor) reportConfigFailure(reply);
        return;
    }

    dispatchEvent(NTF_MAMMON_BUTTON_SHOW);
    auto& mammon = model<MammonModel>();
    mammon.updateData(reply.grades, reply.awards);
    mammon.setProbabilityUrl(reply.probabilityurl);
    mammon.setMammonFunctionOpen(true);
    // With fewer than two grades the dialog is not opened: a visible request gets a toast, a
    // silent one nothing.
    if (reply.grades.size() >= kMinGrades) {
        dispatchEvent(isAskedFor ? NTF_MAMMON_DIALOG_SHOW : NTF_MAMMON_BUTTON_UPDATE);
    } else if (isAskedFor) {
        toast("拜财神数据拉取失败，稍后再试！", kRefusalSeconds);
    }
}

void MammonController::doMammonDeposit(const QYMAMMONDEPOSIT& deposit) {
    engine::log("MammonController::doMammonDeposit");
    showWaiting();
    app->web->doMammonDeposit(deposit, guarded(&MammonController::onMammonDepositComplete));
}

void MammonController::onMammonDepositComplete(const MammonDepositResult& reply) {
    engine::log("MammonController::onMammonDepositComplete >>> %s", reply.reason);
    if (!acceptReply(reply, {.toastSeconds = kRefusalSeconds})) return;
    // Subtracts the amount the reply says was really saved, which may differ from the amount
    // requested. Widening to 64 bits comes before the negation.
    model<UserModel>().addMyMoney(-std::int64_t{reply.realsave});
    model<MammonModel>().setPot(reply.savemoney);
    announcePot();
    // An accepted reply can still have moved nothing into the pot; the player is then told why.
    if (reply.realsave > 0) {
        dispatchEvent(NTF_MAMMON_DEPOSIT_UPDATE, reply.realsave);
    } else {
        toast("哎呀，存入后不够房间准入了，下次再存吧");
    }
}

// The wheel starts only with the answer; until then a second tap must not pay for a second draw.
void MammonController::doMammonDraw(MAMMON_TYPE grade) {
    if (std::exchange(m_drawPending, true)) return;
    engine::log("MammonController::doMammonDraw");
    app->web->doMammonDraw(grade, guarded(&MammonController::onMammonDrawComplete));
}

void MammonController::onMammonDrawComplete(const MammonDrawResult& reply) {
    engine::log("MammonController::onMammonDrawComplete");
    // Cleared before the reply is judged, so that a refused draw does not block the next one.
    m_drawPending = false;
    if (!acceptReply(reply, {.toastSeconds = kRefusalSeconds, .keepsWaiting = true})) return;

    model<MammonModel>().recordDraw(reply.awards, reply.cost);
    const std::vector<QYMAMMONITEM> prizes = model<MammonModel>().getMammonedItems().items;
    // A lone beans prize is added to the balance at once, before the wheel stops. Other prizes
    // rely on the silent props request below.
    if (prizes.size() == 1 && prizes[0].id == PropId::Beans) model<UserModel>().addMyMoney(prizes[0].num);
    dispatchEvent(EVT_GET_PROPS_INFO, RequestMode::Silent);
    // Waits as long as the dialog's spin, so the prize text does not give away the result early.
    // The list is captured by value because this function has returned by then.
    after(kMammonDrawSeconds, [prizes] { checkMammonPop(prizes); });
    announcePot();
    dispatchEvent(NTF_MAMMON_START_DRAW);
}
