#pragma once

#include <deque>

#include "App/Framework/View.h"

// One line of news in a dark bubble. It rises into its place when it comes on screen, stays three seconds and removes
// itself.
class NoticeBubble : public Node {
public:
    enum class Tail { Down, Up };

    explicit NoticeBubble(const std::string& text, Tail tail = Tail::Down, std::function<void()> onGone = {});

protected:
    void onEnter() override;

private:
    std::function<void()> m_onGone;
};

// Shows notices one after the other, to the left of its position.
class CommonPop : public Node {
public:
    // An empty text is ignored.
    void pop(const std::string& text);

private:
    void popAction();

    // The first is the one on screen.
    std::deque<std::string> m_queue;
};
