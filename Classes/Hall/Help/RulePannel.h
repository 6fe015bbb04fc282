#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/Basics.h"

namespace engine {
class ScrollView;
}

// The rules as pictures, by play type and topic, around its position. The current choices are the disabled buttons.
class RulePannel : public Node {
public:
    enum class RULE_SHOW_TYPE { Basics = 0, Specials = 1, Hands = 2, Settlement = 3 };

    RulePannel();

private:
    void addDecorations();
    void addPlayTypes();
    void addTopics();
    void onPlayMenuClick(PLAY_TYPE playType);
    void onRuleMenuClick(RULE_SHOW_TYPE topic);
    static const char* pictureOf(PLAY_TYPE playType, RULE_SHOW_TYPE topic);
    void showWhenDecoded(PLAY_TYPE playType, RULE_SHOW_TYPE topic);
    void show(PLAY_TYPE playType, RULE_SHOW_TYPE topic, const RefPtr<Sprite>& picture);

    PLAY_TYPE m_playType = PLAY_TYPE::ChangSha;
    RULE_SHOW_TYPE m_topic = RULE_SHOW_TYPE::Basics;
    engine::ScrollView* m_view;
    std::map<PLAY_TYPE, Button*> m_playTypeButtons;
    std::map<RULE_SHOW_TYPE, Button*> m_topicButtons;
    int m_choices = 0;
};
