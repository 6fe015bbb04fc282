#pragma once

#include "UI/Menus/CommonMenu.h"

class HallActivityPanel;

// What every choice of play types shows beside its own buttons: the carousel, and the corner buttons of the first
// purchase and the seven-day gifts, hidden at first.
class PlayTypeLayer : public Layer {
public:
    HallActivityPanel* getHallActivity() const { return m_carousel; }
    // Both ignore a button that the layer does not have.
    void setMenuVisible(MENU menu, bool visible);
    void setMenuRedPointVisible(MENU menu, bool visible);
    void onExitAnimation();

protected:
    // `carouselX` is the carousel's left edge in the window.
    explicit PlayTypeLayer(float carouselX);

private:
    void initMenu();

    HallActivityPanel* m_carousel;
    std::map<MENU, CommonMenuItem*> m_items;
};
