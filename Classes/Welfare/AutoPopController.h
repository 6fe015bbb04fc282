#pragma once

#include <deque>

#include "App/Framework/Controller.h"

// Runs the pop-ups that follow a login, one at a time. A step stays at the front while its request runs. Its feature
// unloads it when the reply arrives, clears the queue when that fails, and checks the queue once its dialog has closed
// or when it has nothing to show.
class AutoPopController : public Controller {
public:
    static constexpr auto NAME = "AutoPopController";

    AutoPopController();

private:
    enum class Step { NewPlayerGift = 0, SevenDaysGift = 1, SignIn = 2, Activities = 3 };

    void loadPopQueue();
    void checkPopQueue();
    void unloadPopQueue();
    void clearPopQueue() { m_queue.clear(); }

    std::deque<Step> m_queue;
};
