#pragma once

#include "Game/Mediator/TableComponent.h"

class ResultScreen;

// Tells the result screen whether sharing it earns a reward. The server usually says so before the screen is up.
class ShareRewardComponent : public TableComponent {
public:
    explicit ShareRewardComponent(TableMediator& table);

    void onResultShown() override;
    // A null screen is ignored.
    void showOn(ResultScreen* screen) const;

private:
    bool m_isRewarded = false;
};
