#pragma once

#include "Shared/Records/Basics.h"

#include <string>

// What the attached games need of the script host.
class AttachedGameScript {
public:
    virtual ~AttachedGameScript() = default;

    // Runs the main script of the game in `rootPath`; false when it could not be loaded.
    virtual bool executeScriptFile(const std::string& rootPath, const std::string& scriptFile) = 0;
    virtual void clearScriptFile() = 0;

    // Each calls the running script's function of the same name.
    virtual void ReceiveTcpMsg(int msgId, const std::string& body) = 0;
    virtual void ReceiveMoneyChange(Money money) = 0;
    virtual void ReceiveDestroyGame() = 0;
};
