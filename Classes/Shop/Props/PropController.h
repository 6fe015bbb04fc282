#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/RequestMode.h"

// Fetches the player's bag and the charm of the thrown props, and spends the two clearing cards.
class PropController : public Controller {
public:
    static constexpr auto NAME = "PropController";

    PropController();

private:
    void doGetProps(RequestMode mode);
    void onGetPropsComplete(const GetPropsResult& reply, RequestMode mode);
    void doCharmConfig();
    void onCharmConfigComplete(const CharmConfigResult& reply);
    void doEraseScore();
    void onEraseScoreComplete(const WebResult& reply);
    void doEraseEscape();
    void onEraseEscapeComplete(const WebResult& reply);
};
