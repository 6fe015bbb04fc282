#pragma once

#include <string>

#include "Net/Socket/Services/CommonService.h"
#include "Net/Socket/Services/HornServiceDelegate.h"

// Carries the loudspeaker lines that every player in the hall sees.
class HornService : public DelegatingService<HornServiceDelegate> {
public:
    // `playerContent` is empty for a plain line, and a serialised `PrivyPK` for an invitation to a private room.
    void sendHorn(int hornType, const std::string& content, int playerHornType, const std::string& playerContent);

private:
    void ConfigureMsgs() override;
};
