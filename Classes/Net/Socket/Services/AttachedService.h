#pragma once

#include <string>

#include "Net/Socket/Services/AttachedServiceDelegate.h"
#include "Net/Socket/Services/CommonService.h"

// Carries an attached game's own messages, which only its script understands, to and from the server.
class AttachedService : public DelegatingService<AttachedServiceDelegate> {
public:
    void sendAttachedMsg(unsigned msgId, const std::string& body, int gameId);

private:
    void ConfigureMsgs() override;
};
