#pragma once

#include "App/Framework/View.h"

namespace engine {
class RadialProgress;
}

// The ring over a game's icon that fills as the game's archive arrives, with the percent in its middle.
class DownloadProgress : public Node {
public:
    DownloadProgress();

    void setPercent(int percent);
    // Leaves only a trace of the ring, for the fade at the scene's end.
    void hideProcessTimer();

private:
    engine::RadialProgress* m_timer;
    Label* m_percent;
};
