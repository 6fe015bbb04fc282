#pragma once

#include "UI/RichText/SingleLine.h"

// The loudspeaker's one-line bar, centred on its position. A tap on it asks for the loudspeaker dialog.
class HornBar : public Node {
public:
    // `endEvent` is sent whenever a text has rolled through. The icon may be empty.
    HornBar(Size size, const std::string& background, const std::string& icon, float fontSize, Event<> endEvent);

    // Null without a background.
    static RefPtr<HornBar> create(Size size, const std::string& background, const std::string& icon, float fontSize,
                                  Event<> endEvent);

    void showText(const std::vector<QYRICHTEXT>& elements) { m_line->showText(elements); }
    void setTouchEnable(bool enable) { m_button->setEnabled(enable); }
    void onExitAnimation();

private:
    SingleLine* m_line;
    Button* m_button;
};
