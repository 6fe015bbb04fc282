/*
 * Passes the calls on to the shared WaitingLayer, and checks hasInstance() first so that asking or
 * hiding does not create it.
 */
#include "UI/Overlays/Waiting.h"

#include "UI/Overlays/WaitingLayer.h"

void showWaiting(float timeout, std::function<void()> onTimeout) {
    WaitingLayer::sharedInstance()->show(timeout, std::move(onTimeout));
}

void hideWaiting() {
    if (isWaiting()) WaitingLayer::sharedInstance()->hide();
}

bool isWaiting() {
    return Singleton<WaitingLayer>::hasInstance() && WaitingLayer::sharedInstance()->isUp();
}
