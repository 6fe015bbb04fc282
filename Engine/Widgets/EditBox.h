#pragma once

#include "Engine/Scene/Shapes.h"
#include "Engine/Text/Label.h"

namespace engine {

// One line of text that the player types. A tap gives it the keyboard; the return key or a tap elsewhere ends the
// editing. It draws no background of its own unless given one.
class EditBox : public Node, private TextReceiver {
public:
    explicit EditBox(Size size, float fontSize = 28, const RefPtr<Node>& background = nullptr);

    const std::string& getText() const { return m_text; }
    // Does not call onChanged.
    void setText(std::string text);

    void setFontSize(float size);
    void setTextColor(Color color);
    void setPlaceholder(std::string text);
    void setPlaceholderStyle(float fontSize, Color color);
    // In characters; 0 for no limit.
    int getMaxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    void setMasked(bool masked);
    void setNumeric(bool numeric) { m_isNumeric = numeric; }
    void setEnabled(bool enabled);

    void beginEditing();
    void endEditing();

    std::function<void()> onEditingBegan;
    std::function<void(const std::string& text)> onChanged;
    // However the editing ends.
    std::function<void()> onEditingEnded;

protected:
    void onExit() override;
    void onResized() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onText(const std::string& text) override;
    void onComposition(const std::string& text) override;
    void onEditKey(Key key) override;
    void onFocusLost() override;
    Rect getTextArea() const override { return getWorldBox(); }

    void edit(std::size_t from, std::size_t to, const std::string& replacement);
    std::string shown(const std::string& text) const;
    void refresh();
    void blinkCaret();

    RefPtr<ClipRect> m_window;
    RefPtr<Label> m_label;
    RefPtr<Label> m_placeholder;
    RefPtr<DrawNode> m_caret;
    std::string m_text;
    std::string m_composition;
    std::size_t m_caretAt = 0;
    float m_fontSize;
    int m_maxLength = 0;
    bool m_isMasked = false;
    bool m_isNumeric = false;
    bool m_isEnabled = true;
    bool m_isEditing = false;
};

}  // namespace engine
