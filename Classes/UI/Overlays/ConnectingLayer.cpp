/*
 * Keeps one shared layer that is given a new text and added to the running scene each time it is
 * shown.
 */
#include "UI/Overlays/ConnectingLayer.h"

ConnectingLayer* ConnectingLayer::getInstance() {
    return Singleton<ConnectingLayer>::getInstance();
}

ConnectingLayer::ConnectingLayer()
    : m_text(add(label("", 26),
                 {.at = {WindowUtil::sizeDevice.width / 2, 300 * WindowUtil::scaleY}, .scale = WindowUtil::scaleFit})) {
}

void ConnectingLayer::show(const std::string& text) {
    m_text->setText(text);
    runningScene()->add(this);
}
