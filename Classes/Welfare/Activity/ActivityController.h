#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/ActivityRecords.h"

// Fetches the activities and the hall's carousel, and opens the list when the server says so.
class ActivityController : public Controller {
public:
    static constexpr auto NAME = "ActivityController";

    ActivityController();

private:
    void doGetActivityInfo(ActivityRequest request);
    void onGetActivityInfoComplete(const GetActivityResult& reply, ActivityRequest request);
    void doSilentGetActivity();
    void onSilentGetActivityComplete(const GetActivityResult& reply);
};
