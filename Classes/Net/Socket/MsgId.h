#pragma once

#include <cstdint>

// The ids of the frames on the game-server link, named after the message that forms the body. The top byte is the kind
// (0 a request, 2 its answer, 4 a notice), the next one the module, the low half the number.
enum class MsgId : std::uint32_t {
    None = 0,

    // Matching and private rooms.
    REQMatchTable = 0x00000900,
    ACKMatchTable = 0x02000900,
    NTFMatchTable = 0x04000900,
    REQPrivyJoinGame = 0x00000903,
    ACKPrivyJoinGame = 0x02000903,

    // The link and the seat.
    REQHold = 0x00010000,
    ACKIsTimeout = 0x02010000,
    REQUserLogin = 0x00010001,
    ACKUserLogin = 0x02010001,
    REQReady = 0x00010004,
    ACKReady = 0x02010004,
    REQEscape = 0x0001000A,
    ACKEscape = 0x0201000A,
    NTFTableEvent = 0x0401000B,
    NTFMultipleLogin = 0x0401000D,
    NTFPropChg = 0x04010064,

    // The hand, and what goes on around it.
    NTFGameInit = 0x040100FF,
    NTFDealCards = 0x04010100,
    REQWin = 0x00010101,
    NTFToken = 0x04010102,
    NTFDrawCard = 0x04010103,
    REQPong = 0x00010104,
    NTFPong = 0x04010104,
    REQKong = 0x00010105,
    NTFKong = 0x04010105,
    REQPlayCards = 0x00010107,
    NTFPlayCards = 0x04010107,
    REQShowReady = 0x00010108,
    NTFShowReady = 0x04010108,
    REQPass = 0x00010109,
    NTFPass = 0x04010109,
    NTFChickData = 0x0401010A,
    NTFWinData = 0x0401010C,
    NTFResult = 0x0401010F,
    REQDealEnd = 0x00010110,
    REQChat = 0x00010112,
    NTFChat = 0x04010112,
    NTFBoardInfo = 0x04010113,
    REQTrusteeship = 0x00010114,
    NTFTrusteeship = 0x04010114,
    NTFShowHandCards = 0x04010115,
    NTFRemainCount = 0x04010116,
    NTFDicePoint = 0x04010118,
    NTFFreeChargeInfo = 0x0401011A,
    NTFFreeCharge = 0x0401011B,
    NTFMoneyChange = 0x0401011D,
    NTFContinueSchedule = 0x0401011E,
    REQSelectMissing = 0x0001011F,
    NTFSelectMissing = 0x0401011F,
    REQLeaveGame = 0x00010121,
    ACKLeaveGame = 0x02010121,
    REQRejoinGame = 0x00010122,
    ACKRejoinGame = 0x02010122,
    REQUseProp = 0x00010132,
    ACKUseProp = 0x02010132,
    NTFUseProp = 0x04010132,
    REQUseHorn = 0x00010135,
    ACKUseHorn = 0x02010135,
    NTFUseHorn = 0x04010135,
    NTFGuessCardsList = 0x0401013D,
    REQGuessCards = 0x0001013E,
    ACKGuessCards = 0x0201013E,
    NTFGuessCards = 0x0401013E,
    NTFPrivyReport = 0x04010140,
    NTFCharmChg = 0x04010141,
    REQAutoPlay = 0x00010142,
    NTFAutoPlay = 0x04010142,
    REQUseReliveCard = 0x00010143,
    ACKUseReliveCard = 0x02010143,
    NTFSendTableRedBag = 0x04010144,
    REQGrabTableRedBag = 0x00010145,
    ACKGrabTableRedBag = 0x02010145,
    NTFGrabTableRedBag = 0x04010145,
    REQCSChow = 0x00010146,
    REQChow = 0x00010146,
    NTFCSChow = 0x04010146,
    REQSpecialRulePackage = 0x0001014A,
    NTFSpecialRulePackage = 0x0401014A,
    National2NTFResult = 0x0401014E,
    N2MJNTFShowReady = 0x0401014F,

    // Attached games: one id in both directions.
    AttachedMsg = 0x00020000,

    // Tournaments.
    REQJoinCompete = 0x00030001,
    ACKJoinCompete = 0x02030001,
    REQLeaveCompete = 0x00030002,
    ACKLeaveCompete = 0x02030002,
    NTFPlayersChg = 0x04030003,
    NTFRankInfo = 0x04030004,
    REQQuitCompete = 0x00030005,
    ACKQuitCompete = 0x02030005,
    NTFCompeteSchedule = 0x04030006,
    NTFCompeteResult = 0x04030007,
    NTFCompeteBoardInfo = 0x04030009,
    NTFPlayingTables = 0x0403000A,
};

// The `msgtype` of a `SpecialRulePackage`, named after the message that its `msgcontent` holds.
enum class SpecialRuleType : std::int32_t {
    REQHandWin = 2,
    REQKongYao = 3,
    REQHaiDiDrawCard = 5,
    N2MJREQShowReady = 0x0001014F,

    // Changsha tables.
    NTFCSWinData = 0x04000000,
    NTFCSResult = 0x04000001,
    NTFHandWin = 0x04000002,
    NTFKongYao = 0x04000003,
    NTFKongYaoDrawCard = 0x04000004,
    NTFHaiDiDrawCard = 0x04000005,
    NTFHandWinResult = 0x04000006,
    NTFCSBoardInfo = 0x04000007,

    // Two-player tables.
    N2MJNTFBoardInfo = 0x04010113,
    National2NTFResult = 0x0401014E,
    N2MJNTFShowReady = 0x0401014F,
};

constexpr std::uint32_t toNumber(MsgId id) {
    return static_cast<std::uint32_t>(id);
}
