#pragma once

#include <gtest/gtest.h>

#include "App/Framework/View.h"
#include "Tests/Support/Heard.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/ResultSamples.h"

// The real game with an empty scene, and the player seated at a table of four.
class ResultFixture : public testing::Test {
protected:
    ResultFixture() {
        game.enterEmptyScene();
        samples::sitDown(PLAY_TYPE::RoreDi);
    }

    template <class Screen>
    RefPtr<Screen> show(const RefPtr<Screen>& screen) {
        appView->addTo(LAYER::Results, screen);
        // It shows once its pictures are decoded.
        game.step();
        return screen;
    }

    void expectAll(std::initializer_list<const char*> captions) {
        for (const char* caption : captions) EXPECT_TRUE(game.sees(caption)) << caption;
    }

    Driver game{{.server = Driver::Server::Sandbox}};
};
