/*
 * Names the result types as incomplete structs, which is enough for a header to write
 * WebCallback<LoginResult> in a signature. Code that reads a result's fields needs the full
 * definition, so it includes the matching header from Results/ as well. An operation that answers
 * with nothing beyond code, reason and error options uses WebResult itself and has no struct here.
 */
#pragma once

#include <functional>

#include "Net/Web/WebResult.h"

// Hears a command's result on the main thread. It may be empty, and it may take a base of the result.
template <class Result>
using WebCallback = std::function<void(const Result&)>;

// The results are defined by feature in Results/, so that a controller includes only its own.
struct LoginResult;
struct GuestUpgradeResult;
struct NewPlayerGiftBagResult;
struct GetUserInfoResult;
struct MyContactsResult;
struct GetGameInfoResult;
struct GetPlayerInfoResult;
struct ModifyFaceResult;
struct ModifyGenderResult;
struct ModifyNickResult;
struct ModifyUserInfoResult;

// Shared by doGetRealNameInfo and doRealName, so one handler can serve both.
struct RealNameResult;
struct MobileBindValidateResult;
struct MobileUnBindValidateResult;
struct EmailBindVerifyCodeResult;
struct EmailBindValidateResult;
struct EmailUnBindVerifyCodeResult;
struct EmailUnbindValidateResult;
struct MobileResetPWDVerifyCodeResult;
struct MobileResetPWDValidateResult;
struct EmailBoxVerifyCodeResult;
// Answers the check of the emailed code, doEmailFindPwdVerify. The step that sets the new
// password, doEmailFindPwd, answers with a plain WebResult.
struct EmailBoxFindPWDResult;

struct RoomInfoResult;
struct EnterRoomResult;
struct LevelUpResult;

struct ShopConfigResult;
struct PropBuyResult;
struct GetPropsResult;
struct CharmConfigResult;
struct EscapeResult;
struct ScoreClearResult;

struct AliGetOrderResult;
struct WeChatGetOrderResult;
struct PayDeliverResult;
struct CheckFirstPurchaseResult;
struct FirstPurchaseInfoResult;
struct BrokenFirstPurchaseInfoResult;

struct ExchangeTicketConfigResult;
struct ExchangeMoneyByTicketResult;
struct ExchangeFeeByTicketResult;
struct ExchangePropByTicketResult;
struct ExchangeMatterByTicketResult;
// The result of doExchangePropByMoney, whose name differs from it.
struct ExchangeChipByMoneyResult;
struct ExchangeRecordResult;
struct ExchangeDisplayInfoResult;

struct FreeMoneyInfoResult;
struct ShareResult;
struct CommentResult;
struct ShareRewardResult;
struct CheckShareRewardResult;

struct GetActivityResult;
struct SevenDaysGiftBagInfoResult;
struct SevenDaysGiftBagRewardResult;
struct SignInfoResult;
struct SignResult;
// The result of doRetrocative, not of doSign, which has SignResult.
struct ResignResult;
struct TaskInfoResult;
struct TaskRewardResult;

struct PrivyConfigResult;
struct PrivyRuleConfigResult;
struct PrivyCreateResult;
struct PrivyRoomInfoResult;
struct PrivyJoinResult;
struct PrivyRecordAbstractResult;
struct PrivyRecordDetailResult;

struct CompetitionCfgResult;
struct CompetitionRecordResult;
struct ParticipantInfoResult;
struct ParticipantInfoEnterResult;
struct DuelMatchConfigResult;

struct GetMailAbstractResult;
struct GetMailListResult;
struct GetMailDetailResult;
struct GetMailAttachResult;
struct DeleteMailResult;

struct InvitedInfoResult;
struct InvitedActivateResult;
struct InvitedGetRewardResult;
struct InvitedVerifyResult;

struct BetConfigResult;
struct BetResult;
struct BetRecordResult;
struct MammonConfigResult;
struct MammonDepositResult;
struct MammonDrawResult;
struct AttachedGameResult;
