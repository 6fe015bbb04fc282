/*
 * Leads a player from a newly bought clearing card to its use in two questions. Accepting the
 * first runs askToSpend(), which checks that there is something to clear and requests the
 * confirmation; accepting that one runs spend(), which sends the erase event. Both dialogs share a
 * base that ends by sending its removal event instead of removing itself.
 */
#include "Shop/Props/PropUseDialogs.h"

#include "App/Config/Props.h"
#include "App/Model/UserModel.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/ShopEvents.h"

namespace {

// An id other than the two clearing cards sends nothing.
void spend(int propId) {
    if (propId == PropId::ScoreEraser) dispatchEvent(EVT_ERASE_SCORE);
    if (propId == PropId::EscapeEraser) dispatchEvent(EVT_ERASE_ESCAPE);
}

// Stops with a toast when the card would have no effect. A score of -50 goes on to the
// confirmation, 0 or 20 does not; for escapes, 1 goes on and 0 does not.
void askToSpend(int propId) {
    const QYGAMEINFO record = model<UserModel>().getMyGameInfo();
    if (propId == PropId::ScoreEraser) {
        if (record.score >= 0) return toast("您的积分为正分，无法使用该道具。", 1);
        dispatchEvent(NTF_PROP_USE_SHOW,
                      {propId, engine::format("您的积分： %d", record.score), "您将使用1个负分清零擦,清除积分至0分"});
    } else if (propId == PropId::EscapeEraser) {
        if (record.escapes <= 0) return toast("您的逃跑次数为0 ，无法使用该道具。", 1);
        dispatchEvent(NTF_PROP_USE_SHOW, {propId, engine::format("您的逃跑次数： %d", record.escapes),
                                          "您将使用1个逃跑清零擦，清除游戏逃跑次数"});
    }
}

}  // namespace

PropQuestionDialog::PropQuestionDialog(const Texts& texts, Event<> removal, std::function<void()> onAccept)
    : m_removal(removal) {
    const Vec2 first{72, containerHeight() - 120};
    container()->add(label(texts.firstLine, 28, Palette::Brown), {.at = first, .anchor = Anchor::Left});
    container()->add(label(texts.secondLine, 28, Palette::Brown),
                     {.at = first - Vec2{0, 50}, .anchor = Anchor::TopLeft});

    // Holds copies of the callback and the event and not the dialog, so it does not depend on the
    // dialog surviving onAccept().
    const auto accept = [onAccept, removal] {
        onAccept();
        dispatchEvent(removal);
    };
    initButton(
        {leavesBy(removal, texts.decline), {texts.accept, LabelButtonStyle::BorderYellowM, accept, AfterClick::Stay}},
        CloseButton::Shown);
}

// Closing counts as declining: onAccept is not called.
void PropQuestionDialog::onClose() {
    playClick();
    dispatchEvent(m_removal);
}

// Only the id is copied into the callback, since the prompt is a reference that may be gone by the
// time of the click.
PropUseDialog::PropUseDialog(const PropUsePrompt& prompt)
    : PropQuestionDialog({prompt.propText, prompt.descText, "取消", "确认"}, NTF_PROP_USE_REMOVE,
                         [propId = prompt.propId] { spend(propId); }) {}

PropUseTipDialog::PropUseTipDialog(int propId)
    : PropQuestionDialog(
          {"老板，我看你刚刚买了一个" + config::getPropName(propId), "请问需要现在使用吗？", "暂不使用", "立即使用"},
          NTF_PROP_USE_TIP_REMOVE, [propId] { askToSpend(propId); }) {}
