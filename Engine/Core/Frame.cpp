#include "Engine/Core/Frame.h"

#include <cmath>

#include "Engine/Core/Clock.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TimeTick.h"
#include "Engine/Scene/Action.h"

namespace engine {

void stepFrame(float elapsed) {
    Clock::advance(elapsed);
    MainQueue::run();
    runActions(elapsed);
    TimeTick::runTimers(elapsed);
    Ref::collect();
}

void stepFor(float seconds) {
    for (long frames = std::lround(seconds / kFrameInterval); frames > 0; --frames) stepFrame();
}

}  // namespace engine
