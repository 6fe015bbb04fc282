#pragma once

#include <optional>
#include <utility>

#include "App/Framework/View.h"

// A player's name, cut with "..." at the width of so many Chinese characters. Anchored at (0, 0).
class Nickname : public Node {
public:
    enum class Background { None, Gray };
    static constexpr int kMaxCharacters = 5;

    Nickname(const std::string& name, float fontSize, Background background = Background::None,
             int maxCharacters = kMaxCharacters);

    void update(const std::string& name, int maxCharacters = kMaxCharacters);
    void setNickColor(Color color) { m_label->setColor(color); }

private:
    float m_fontSize;
    // What the label was last cut from, as a seat shows the same name again and again.
    std::optional<std::pair<std::string, int>> m_shown;
    Node* m_background = nullptr;
    Label* m_label;
};

// A line that shows a player's id.
struct IDBar : Node {
    explicit IDBar(const std::string& text) { add(label(text, 30), {.at = {0, 10}, .anchor = Anchor::Left}); }
};
