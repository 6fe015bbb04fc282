/*
 * Turns the step at the front of the queue into the event that starts its feature. Checking does
 * not remove the step, so a second check before the reply sends the same event again. Unloading
 * removes it but starts nothing until the next check.
 */
#include "Welfare/AutoPopController.h"

#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/PopQueueEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Welfare/Model/SignModel.h"

AutoPopController::AutoPopController() : Controller(NAME) {
    on(NTF_LOAD_POP_QUEUE, &AutoPopController::loadPopQueue);
    on(NTF_CHECK_POP_QUEUE, &AutoPopController::checkPopQueue);
    on(NTF_UNLOAD_POP_QUEUE, &AutoPopController::unloadPopQueue);
    on(NTF_CLEAR_POP_QUEUE, &AutoPopController::clearPopQueue);
}

void AutoPopController::loadPopQueue() {
    // The assignment replaces what an earlier login left, so steps never pile up.
    m_queue = {Step::NewPlayerGift, Step::SevenDaysGift, Step::SignIn, Step::Activities};
}

void AutoPopController::checkPopQueue() {
    if (m_queue.empty()) return;
    switch (m_queue.front()) {
        case Step::NewPlayerGift: return dispatchEvent(EVT_NEW_PLAYER_GIFT_BAG);
        case Step::SevenDaysGift: return dispatchEvent(EVT_SEVEN_DAYS_GIFTS_INFO, RequestMode::Silent);
        // The flag is set first so that handlers of the event already find it.
        case Step::SignIn: model<SignModel>().setShowSignLogin(true); return dispatchEvent(EVT_GET_SIGNINFO);
        case Step::Activities: return dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityRequest::PopUp);
    }
}

void AutoPopController::unloadPopQueue() {
    // A reply can also come when no queue is running, and pop_front on an empty deque is
    // undefined.
    if (!m_queue.empty()) m_queue.pop_front();
}
