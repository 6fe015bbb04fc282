/*
 * Handlers mostly come in pairs: a `do` method sends a request and the matching `Complete` method
 * takes the reply. They can be private because the constructor registers them for their events.
 */
#pragma once

#include "App/Framework/Controller.h"
#include "Net/Web/Results/PrivyResults.h"

// Opens, looks up and joins private rooms, and leads the player to their table.
class PrivyController : public Controller {
public:
    static constexpr auto NAME = "PrivyController";

    PrivyController();

private:
    void doPrivyConfig();
    void doPrivyRuleConfig(const PrivyRuleRequest& request);
    void doPrivyCreate(const QYPRIVYCREATE& create);
    void doPrivyJoinTable(int privyId);
    void doPrivyRoomInfo(int privyId);
    void doSilentPrivyRoomInfo(int privyId);

    void onPrivyConfigComplete(const PrivyConfigResult& reply);
    void onPrivyRuleConfigComplete(const PrivyRuleConfigResult& reply);
    void onPrivyCreateComplete(const PrivyCreateResult& reply);
    void onPrivyJoinTableComplete(const PrivyJoinResult& reply);
    void onPrivyRoomInfoComplete(const PrivyRoomInfoResult& reply);
    void onSilentPrivyRoomInfoComplete(const PrivyRoomInfoResult& reply);

    // Shared end of creating and joining; `tooPoorCode` is the reply code that means too little
    // money for the request in question.
    void enterRoom(const PrivyEntryResult& reply, int tooPoorCode);
    void onPrivyJoinGame();
    void onCreatePrivyGame();
};
