#pragma once

#include "UI/Overlays/ModalLayer.h"

// Dims the screen with a line of text while the connection to the game server is being made.
class ConnectingLayer : public util::ModalLayer {
public:
    static ConnectingLayer* getInstance();

    ConnectingLayer();

    void show(const std::string& text);
    void hide() { removeFromParent(); }

private:
    Label* m_text;
};
