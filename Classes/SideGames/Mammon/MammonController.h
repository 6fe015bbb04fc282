/*
 * Pairs three request methods with the handlers of their replies, and keeps between them just the
 * two flags that mark a request under way.
 */
#pragma once

#include <optional>

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/MammonRecords.h"
#include "Shared/Records/RequestMode.h"

// Fetches the god of wealth's grades, puts winnings into the pot and draws prizes from it.
class MammonController : public Controller {
public:
    static constexpr auto NAME = "MammonController";

    MammonController();

private:
    void onConfigRequest(std::optional<RequestMode> mode);
    void doGetMammonConfig(RequestMode mode);
    void onGetMammonConfigComplete(const MammonConfigResult& reply, RequestMode mode);
    void doMammonDeposit(const QYMAMMONDEPOSIT& deposit);
    void onMammonDepositComplete(const MammonDepositResult& reply);
    void doMammonDraw(MAMMON_TYPE grade);
    void onMammonDrawComplete(const MammonDrawResult& reply);

    // Set by every config request, though it turns away just those that carry no mode.
    bool m_configPending = false;
    // While true, further draw events are dropped silently.
    bool m_drawPending = false;
};
