/*
 * Routes guess events to one long-lived panel and to a separate win dialog. Begin, end, commit and
 * prop events go straight to the panel, while an outcome first hides the panel and then, on a win,
 * opens the dialog.
 */
#include "SideGames/Guess/GuessCardsMediator.h"

#include "Shared/Events/GuessCardsEvents.h"
#include "Shared/Events/PropEvents.h"
#include "SideGames/Guess/GuessCardAwardDialog.h"
#include "SideGames/Guess/GuessCardsLayer.h"
#include "SideGames/Guess/GuessPrize.h"

GuessCardsMediator::GuessCardsMediator() : Mediator(NAME) {
    on(NTF_GUESS_CARDS_BEGIN, [this] { panel().onBegin(); });
    on(NTF_GUESS_CARDS_END, [this] { panel().clearAll(); });
    on(NTF_GUESS_CARDS_COMMIT, [this](GUESS_RESULT result) { panel().onGuessCommited(result); });
    on(NTF_UPDATE_PROP_ITEM, [this] { panel().onUpdateProp(); });
    on(NTF_GUESS_CARDS, &GuessCardsMediator::onOutcome);
    on(NTF_GUESS_CARDS_SAVE_IMAGE, &GuessCardsMediator::onImageSaved);
    on(NTF_GUESS_CARDS_AWARD_REMOVE, &GuessCardsMediator::onRemoveAwardDialog);
}

// Made now, so that every later dialog lies over it.
void GuessCardsMediator::onRegister() {
    panel();
}

GuessCardsLayer& GuessCardsMediator::panel() {
    if (!m_panel) m_panel.show(LAYER::Dialogs, make<GuessCardsLayer>());
    return *m_panel.get();
}

void GuessCardsMediator::onOutcome(const QYGUESSCARDS& outcome) {
    panel().clearAll();
    // A win that arrives while an award dialog is still up opens no second one; the panel has been
    // cleared by then in either case.
    if (!outcome.win || m_award) return;
    m_award.show(LAYER::Dialogs, make<GuessCardAwardDialog>(guessPrize(outcome.num, outcome.mul), outcome.name));
}

void GuessCardsMediator::onImageSaved(bool isSaved) {
    // A failed save leaves the dialog open and shows just the toast.
    if (isSaved) onRemoveAwardDialog();
    toastAt(300, isSaved ? "已经成功保存到你的相册" : "保存失败，请检查是否开启访问相册的权限");
}
