#pragma once

#include "App/Framework/SceneStage.h"
#include "Tests/Welfare/WelfareFixture.h"

// A logged-in player in a quiet hall, who may move to a table that holds nothing but the side games.
class SideGameTest : public WelfareTest {
protected:
    static void enterTable() {
        SceneStage::getInstance()->setSceneFactory([](SCENE) {
            return make<SceneCommon>(std::vector<std::string>{"BetMediator", "GuessCardsMediator", "MammonMediator"});
        });
        changeScene(SCENE::Game);
    }
};
