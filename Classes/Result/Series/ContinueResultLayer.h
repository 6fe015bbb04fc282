#pragma once

#include "Result/Common/ResultScreen.h"
#include "Shared/Records/ResultRecords.h"
#include "Shared/Records/UserRecords.h"

// The end of a private-room series: a standing card for each player. Every way out sends NTF_SHOW_FUNCSET_MENU.
class ContinueResultLayer : public ResultScreen {
public:
    ContinueResultLayer(const QYCONTINUERESULT& report, const std::vector<QYDISPLAYEDINFO>& players, PLAY_TYPE playType,
                        bool shareOffered);

protected:
    void onBackKey() override { leave(); }

private:
    void initMenu(Node* container, bool shareOffered);
    void leave();
};
