/*
 * Gives a table listener one overridable handler per kind of message, each with an empty body, so
 * a class overrides just the ones it acts on and the rest pass without effect. The handlers return
 * nothing, so a listener cannot refuse a message or report a failure through them. The message
 * types are only declared here, which keeps the protobuf headers out of the files that include
 * this one. The class holds no state of its own; whatever a listener must remember between calls
 * lives in the derived class.
 */
#pragma once

// A reference parameter needs no more than a declaration. An override that reads a message's
// fields has to include the header that defines it.
class ACKEscape;
class ACKGrabTableRedBag;
class ACKGuessCards;
class ACKLeaveGame;
class ACKPrivyJoinGame;
class ACKReady;
class ACKRejoinGame;
class ACKUseProp;
class ACKUseReliveCard;
class N2MJNTFShowReady;
class NTFAutoPlay;
class NTFBoardInfo;
class NTFCSChow;
class NTFCharmChg;
class NTFChat;
class NTFChickData;
class NTFChow;
class NTFContinueSchedule;
class NTFDealCards;
class NTFDicePoint;
class NTFDrawCard;
class NTFFreeCharge;
class NTFFreeChargeInfo;
class NTFGameInit;
class NTFGrabTableRedBag;
class NTFGuessCards;
class NTFGuessCardsList;
class NTFKong;
class NTFMoneyChange;
class NTFPass;
class NTFPlayCards;
class NTFPong;
class NTFPrivyReport;
class NTFPropChg;
class NTFRemainCount;
class NTFResetCards;
class NTFResult;
class NTFSelectMissing;
class NTFSendTableRedBag;
class NTFShowHandCards;
class NTFShowReady;
class NTFTableEvent;
class NTFToken;
class NTFTrusteeship;
class NTFUseProp;
class NTFWinData;
class National2NTFResult;
class SpecialRulePackage;

// Hears what the server says about a table: the seat, the hand and what goes on around it. The calls come on the main
// thread, and a message lasts only as long as its call.
class GameServiceDelegate {
public:
    // An override has to repeat the parameter type exactly, const and reference included. Marked
    // `override`, a mismatch fails to compile instead of leaving the empty body in place.
    virtual void OnPrivyJoinGameAck(const ACKPrivyJoinGame&) {}
    virtual void OnRejoinGameAck(const ACKRejoinGame&) {}
    virtual void OnReadyAck(const ACKReady&) {}
    virtual void OnLeaveGameAck(const ACKLeaveGame&) {}
    virtual void OnNTFGameInit(const NTFGameInit&) {}
    virtual void OnNTFDicePoint(const NTFDicePoint&) {}
    virtual void OnNTFDealCards(const NTFDealCards&) {}
    virtual void OnNTFDrawCard(const NTFDrawCard&) {}
    virtual void OnNTFToken(const NTFToken&) {}
    virtual void OnNTFPlayCards(const NTFPlayCards&) {}
    virtual void OnNTFPong(const NTFPong&) {}
    virtual void OnNTFKong(const NTFKong&) {}
    virtual void OnNTFPass(const NTFPass&) {}
    virtual void OnNTFChickData(const NTFChickData&) {}
    virtual void OnNTFShowReady(const NTFShowReady&) {}
    virtual void OnNTFShowHandCards(const NTFShowHandCards&) {}
    virtual void OnNTFWinData(const NTFWinData&) {}
    virtual void OnNTFRemainCount(const NTFRemainCount&) {}
    virtual void OnNTFContinueSchedule(const NTFContinueSchedule&) {}
    virtual void OnNTFResult(const NTFResult&) {}
    virtual void OnNTFTableEvent(const NTFTableEvent&) {}
    virtual void OnNTFBoardInfo(const NTFBoardInfo&) {}
    virtual void OnNTFSelectMissing(const NTFSelectMissing&) {}
    virtual void OnEscapeACK(const ACKEscape&) {}
    virtual void OnNTFTrusteeship(const NTFTrusteeship&) {}
    virtual void OnNTFAutoPlay(const NTFAutoPlay&) {}
    virtual void OnNTFFreeCharge(const NTFFreeCharge&) {}
    virtual void OnNTFFreeChargeInfo(const NTFFreeChargeInfo&) {}
    virtual void OnNTFMoneyChange(const NTFMoneyChange&) {}
    virtual void OnNTFChat(const NTFChat&) {}
    virtual void OnNTFGuessCardsList(const NTFGuessCardsList&) {}
    virtual void OnACKGuessCards(const ACKGuessCards&) {}
    virtual void OnNTFGuessCards(const NTFGuessCards&) {}
    virtual void OnACKUseProp(const ACKUseProp&) {}
    virtual void OnNTFUseProp(const NTFUseProp&) {}
    virtual void OnNTFCharmChange(const NTFCharmChg&) {}
    // The handler's name and its message differ: what arrives is an `NTFPrivyReport`.
    virtual void OnNTFContinueResult(const NTFPrivyReport&) {}
    virtual void OnACKUseReliveCard(const ACKUseReliveCard&) {}
    virtual void OnNTFSendTableRedBag(const NTFSendTableRedBag&) {}
    virtual void OnACKGrabTableRedBag(const ACKGrabTableRedBag&) {}
    virtual void OnNTFGrabTableRedBag(const NTFGrabTableRedBag&) {}
    // Takes a type of its own, so overriding this does not cover `OnNTFChow`, nor the other way
    // round.
    virtual void OnNTFCSChow(const NTFCSChow&) {}
    virtual void OnNTFPropChg(const NTFPropChg&) {}
    virtual void OnNTFSpecialRulePackage(const SpecialRulePackage&) {}
    // This handler and the next take types separate from `NTFResult` and `NTFShowReady`; a
    // listener that must act on both forms overrides both handlers.
    virtual void OnNational2NTFResult(const National2NTFResult&) {}
    virtual void OnN2MJNTFShowReady(const N2MJNTFShowReady&) {}

    // The protocol gives these two messages no id, so nothing delivers them.
    virtual void OnNTFResetCards(const NTFResetCards&) {}
    virtual void OnNTFChow(const NTFChow&) {}

protected:
    // Protected and not virtual: deleting a listener through a pointer to this class does not
    // compile, so its lifetime stays with whoever holds the concrete type.
    ~GameServiceDelegate() = default;
};
