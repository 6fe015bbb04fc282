#pragma once

#include "App/Framework/SceneLayer.h"
#include "Shared/Records/Basics.h"

// The cloth and what is printed on it: the game's title, the room's tier and a tournament's name and progress. It also
// turns the back key into the menu's back action.
class GameLayer : public SceneLayer {
public:
    explicit GameLayer(std::function<void()> onExit = {});

    void exitScene() override { exitComplete(); }

    void updateView(PLAY_TYPE playType, const std::string& roomName, bool isDuel);
    void updateCompeteName(const std::string& name);
    void updateCompeteSchedule(const std::string& name, int handNumber);
    void hideCompeteSchedule() { m_schedule->setVisible(false); }

protected:
    bool onKeyReleased(Key key) override;

private:
    void addDuelTitle(PLAY_TYPE playType);

    Node* m_background;
    Node* m_competeName;
    Node* m_schedule;
    Node* m_title = nullptr;
    Node* m_roomPlate = nullptr;
};

// Adds a quiet line of text in a frame below the compass; the frame is `margin` wider than the text.
void addTablePlate(Node* parent, const std::string& text, float margin);
