#pragma once

#include "App/Framework/View.h"

// A seat's speech bubble. A long typed text rolls on to its second line.
class ChatActionText : public Node {
public:
    explicit ChatActionText(int seat);

    void popChatInfo(const std::string& text, bool isPhrase);
    void resetChatInfo();

private:
    void addLines(const std::vector<std::string>& lines, float bubbleWidth, float textWidth);

    bool m_growsLeft;
    Node* m_container;
};

// A seat's animated expression.
struct ChatActionExp : Node {
    void runExpAction(int id);
};

// A change of charm, which rises from the seat once the prop that caused it has landed.
struct CharmChangeAcion : Node {
    void runCharmAction(int change);
};
