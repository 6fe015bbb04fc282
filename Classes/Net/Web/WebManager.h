/*
 * Declares the one object through which controllers reach the web server. An operation takes its
 * arguments and a callback typed by its result, and the private send template ties that callback
 * type to a command type. The results, records and most enums are named but not defined here, so a
 * caller includes just what it fills in or reads. initialize has to run before the first
 * operation, because it is what gives the proxy an HTTP client; reset later repeats that step for
 * a changed host.
 */
#pragma once

#include <string>
#include <vector>

#include "App/Framework/EventWrapper.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/Basics.h"

class WebProxy;
class WebVariables;
// A scoped enum declared without its values has int as its underlying type and can be passed by
// value. Its definition must stay a scoped enum over int, or the two declarations clash.
enum class ActivityRequest;
enum class BET_GRADE;
enum class MAMMON_TYPE;
// These records are taken by const reference, for which an incomplete type is enough. A caller
// that fills one in includes its definition.
struct QYMAMMONDEPOSIT;
struct QYPARTICIPANTINFO;
struct QYPRIVYCREATE;
struct QYRULEDATA;

// The web server's API, one operation per command: `app->web->doSign(guarded(&SignController::onSignComplete))`.
// The callback is called exactly once, on a later frame; when no usable reply came, with code -10. An operation
// returns true when its request went out.
class WebManager : private EventWrapper {
public:
    // Defined in the .cpp because creating the proxy needs the full WebProxy type, which is only
    // named here.
    WebManager();

    // Call once, before any operation. It sets the timeouts and cookies on the shared client,
    // subscribes to host changes and connects the proxy. Each call registers the listener again.
    void initialize(std::string deviceId);
    // Points later requests at the server address that is set now.
    void reset();
    // Empty until initialize has stored the id.
    const std::string& getDeviceId() const { return m_deviceId; }

    // Login, accounts and profiles: Results/AccountResults.h
    bool doCheckLogin(WebCallback<WebResult> callback);
    bool doCheckVersion(WebCallback<WebResult> callback);
    bool doGuestLogin(WebCallback<LoginResult> callback);
    bool doCommonLogin(const std::string& user, const std::string& password, WebCallback<LoginResult> callback);
    // Answers with a plain WebResult, so the caller learns whether the account was accepted but
    // gets no login data, which comes with the LoginResult of the login operations.
    bool doRegist(const std::string& user, const std::string& password, WebCallback<WebResult> callback);
    bool doGuestUpgrade(const std::string& user, const std::string& password, WebCallback<GuestUpgradeResult> callback);
    bool doNewPlayerGiftBagInfo(WebCallback<NewPlayerGiftBagResult> callback);
    bool doGetUserInfo(const std::vector<UserId>& userIds, WebCallback<GetUserInfoResult> callback);
    // A braced single id, as in doGetUserInfo({id}, callback), picks this overload: {id} converts
    // to a UserId directly, but to a vector only through a constructor. Build the vector
    // explicitly to use the list form.
    bool doGetUserInfo(UserId userId, WebCallback<GetUserInfoResult> callback);
    // The player's own record, read for what is bound to the account.
    bool doGetMyContacts(UserId myUserId, WebCallback<MyContactsResult> callback);
    bool doGetGameInfo(const std::vector<UserId>& userIds, WebCallback<GetGameInfoResult> callback);
    bool doGetGameInfo(UserId userId, WebCallback<GetGameInfoResult> callback);
    bool doGetPlayerInfo(UserId userId, WebCallback<GetPlayerInfoResult> callback);
    bool doModifyFace(const std::string& avatar, WebCallback<ModifyFaceResult> callback);
    bool doModifyGender(int gender, WebCallback<ModifyGenderResult> callback);
    bool doModifyNick(const std::string& nick, WebCallback<ModifyNickResult> callback);
    // Changes both values with one request and one answer, where doModifyNick and doModifyGender
    // would give two answers that can fail separately.
    bool doModifyUserInfo(const std::string& nick, int gender, WebCallback<ModifyUserInfoResult> callback);

    // Real names, bound contacts and password resets: Results/SecurityResults.h
    bool doGetRealNameInfo(WebCallback<RealNameResult> callback);
    bool doRealName(const std::string& id, const std::string& name, WebCallback<RealNameResult> callback);
    // Binding a phone takes two calls: this one asks for the code, then doBindPhone sends the same
    // number together with it. Unbinding and the email variants follow the same pair, though the
    // email code requests answer with result types of their own.
    bool doGetBindPhoneCode(const std::string& telnum, WebCallback<WebResult> callback);
    bool doBindPhone(const std::string& telnum, const std::string& code,
                     WebCallback<MobileBindValidateResult> callback);
    bool doGetUnbindPhoneCode(const std::string& telnum, WebCallback<WebResult> callback);
    bool doUnbindPhone(const std::string& telnum, const std::string& code,
                       WebCallback<MobileUnBindValidateResult> callback);
    bool doGetBindEmailCode(const std::string& email, WebCallback<EmailBindVerifyCodeResult> callback);
    bool doBindEmail(const std::string& email, const std::string& code, WebCallback<EmailBindValidateResult> callback);
    bool doGetUnbindEmailCode(const std::string& email, WebCallback<EmailUnBindVerifyCodeResult> callback);
    bool doUnbindEmail(const std::string& email, const std::string& code,
                       WebCallback<EmailUnbindValidateResult> callback);
    // Resetting a password by phone takes three calls in order: request the code, check it with
    // doPhoneFindPwdVerify, then set the new password with doPhoneFindPwd.
    bool doGetPhoneFindPwdCode(const std::string& telnum, WebCallback<MobileResetPWDVerifyCodeResult> callback);
    bool doPhoneFindPwdVerify(const std::string& telnum, const std::string& code,
                              WebCallback<MobileResetPWDValidateResult> callback);
    // Takes authCode where the check before it took code; the two are separate arguments and must
    // not be swapped. The user is named here as well, which doEmailFindPwd does not ask for.
    bool doPhoneFindPwd(const std::string& telnum, const std::string& user, const std::string& newPassword,
                        const std::string& authCode, WebCallback<WebResult> callback);
    bool doGetEmailFindPwdCode(const std::string& email, WebCallback<EmailBoxVerifyCodeResult> callback);
    bool doEmailFindPwdVerify(const std::string& email, const std::string& code,
                              WebCallback<EmailBoxFindPWDResult> callback);
    bool doEmailFindPwd(const std::string& email, const std::string& newPassword, const std::string& authCode,
                        WebCallback<WebResult> callback);

    // Matched rooms and the level check after a hand: Results/RoomResults.h
    bool doGetRoomInfo(WebCallback<RoomInfoResult> callback);
    // Answers with the same EnterRoomResult as doQuickEnterRoom, so both ways into a room can
    // share a handler.
    bool doCommonEnterRoom(int roomId, WebCallback<EnterRoomResult> callback);
    // A play type of -1 leaves the choice to the server.
    bool doQuickEnterRoom(int playType, WebCallback<EnterRoomResult> callback);
    bool doLevelUpConfig(WebCallback<LevelUpResult> callback);

    // The shop and the bag of props: Results/ShopResults.h
    bool doGetShopConfig(int type, WebCallback<ShopConfigResult> callback);
    // A true return says only that the request went out. Whether the purchase went through is told
    // by the code in the callback, where 0 is success.
    bool doPropBuy(const std::string& productId, int num, WebCallback<PropBuyResult> callback);
    bool doGetPropsInfo(WebCallback<GetPropsResult> callback);
    bool doGetCharmConfig(WebCallback<CharmConfigResult> callback);
    bool doEscapeClear(WebCallback<EscapeResult> callback);
    bool doScoreClear(WebCallback<ScoreClearResult> callback);

    // Orders and the first-purchase offers: Results/PaymentResults.h
    bool doGetAliOrder(const std::string& productId, WebCallback<AliGetOrderResult> callback);
    // Needs the appId on top of the product, unlike doGetAliOrder.
    bool doGetWeChatOrder(const std::string& productId, const std::string& appId,
                          WebCallback<WeChatGetOrderResult> callback);
    bool doPayDeliver(WebCallback<PayDeliverResult> callback);
    bool doCheckFirstPurchase(WebCallback<CheckFirstPurchaseResult> callback);
    bool doGetFirstPurchaseInfo(WebCallback<FirstPurchaseInfoResult> callback);
    bool doGetBrokenFirstPurchaseInfo(WebCallback<BrokenFirstPurchaseInfoResult> callback);

    // The exchange centre: Results/ExchangeResults.h
    bool doExchangeTicketConfig(WebCallback<ExchangeTicketConfigResult> callback);
    bool doExchangeMoneyByTicket(int num, WebCallback<ExchangeMoneyByTicketResult> callback);
    bool doExchangeFeeByTicket(const std::string& goodsId, const std::string& mobile, const std::string& orderId,
                               WebCallback<ExchangeFeeByTicketResult> callback);
    bool doExchangePropByTicket(const std::string& goodsId, int num, WebCallback<ExchangePropByTicketResult> callback);
    bool doExchangeMatterByTicket(const std::string& goodsId, WebCallback<ExchangeMatterByTicketResult> callback);
    // Takes the same arguments as doExchangePropByTicket but answers with another result type, so
    // the two cannot share a callback written for one of them.
    bool doExchangePropByMoney(const std::string& goodsId, int num, WebCallback<ExchangeChipByMoneyResult> callback);
    bool doExchangeRecord(int page, WebCallback<ExchangeRecordResult> callback);
    bool doExchangeDisplayInfo(WebCallback<ExchangeDisplayInfoResult> callback);

    // Free beans and share rewards: Results/FreeMoneyResults.h
    bool doGetFreeMoneyInfo(WebCallback<FreeMoneyInfoResult> callback);
    bool doGetShare(WebCallback<ShareResult> callback);
    bool doGetComment(WebCallback<CommentResult> callback);
    bool doShareReward(WebCallback<ShareRewardResult> callback);
    bool doCheckShareReward(WebCallback<CheckShareRewardResult> callback);

    // Activities, the seven-day gift, the sign-in and the tasks: Results/WelfareResults.h
    bool doGetActivityInfo(ActivityRequest isPopUp, WebCallback<GetActivityResult> callback);
    bool doSevenDaysGiftBagInfo(WebCallback<SevenDaysGiftBagInfoResult> callback);
    bool doSevenDaysGiftBagReward(WebCallback<SevenDaysGiftBagRewardResult> callback);
    bool doGetSignInfo(WebCallback<SignInfoResult> callback);
    bool doSign(WebCallback<SignResult> callback);
    // Belongs to the sign-in operations above and answers with ResignResult.
    bool doRetrocative(WebCallback<ResignResult> callback);
    bool doGetTaskInfo(WebCallback<TaskInfoResult> callback);
    bool doGetTaskReward(const std::string& id, WebCallback<TaskRewardResult> callback);

    // Private rooms: Results/PrivyResults.h
    bool doPrivyConfig(WebCallback<PrivyConfigResult> callback);
    // Takes a PLAY_TYPE, so the -1 that doQuickEnterRoom accepts as an int has no place here.
    bool doPrivyRuleConfig(int privyType, PLAY_TYPE playType, WebCallback<PrivyRuleConfigResult> callback);
    bool doPrivyCreate(const QYPRIVYCREATE& create, WebCallback<PrivyCreateResult> callback);
    bool doPrivyRoomInfo(int privyTableId, WebCallback<PrivyRoomInfoResult> callback);
    bool doPrivyJoin(int privyTableId, WebCallback<PrivyJoinResult> callback);
    bool doPrivyRecordAbstract(WebCallback<PrivyRecordAbstractResult> callback);
    bool doPrivyRecordDetail(const std::string& reportId, WebCallback<PrivyRecordDetailResult> callback);
    // The chosen rules as they travel: a `RuleOptionList` in Base64.
    static std::string getOptionString(const std::vector<QYRULEDATA>& rules);

    // Tournaments and the duel: Results/CompetitionResults.h
    bool doGetCompetitionCfg(WebCallback<CompetitionCfgResult> callback);
    bool doGetCompetitionRecord(WebCallback<CompetitionRecordResult> callback);
    bool doGetParticipantInfo(UserId userId, WebCallback<ParticipantInfoResult> callback);
    bool doSaveParticipantInfo(const QYPARTICIPANTINFO& info, WebCallback<ParticipantInfoEnterResult> callback);
    bool doGetDuelMatchConfig(WebCallback<DuelMatchConfigResult> callback);

    // Mail: Results/MailResults.h
    bool doGetMailAbsract(WebCallback<GetMailAbstractResult> callback);
    bool doGetMailList(int version, WebCallback<GetMailListResult> callback);
    bool doGetMailDetail(const std::string& mailId, WebCallback<GetMailDetailResult> callback);
    bool doGetMailAttach(const std::string& mailId, WebCallback<GetMailAttachResult> callback);
    bool doDeleteMail(const std::string& mailId, WebCallback<DeleteMailResult> callback);

    // Invitations: Results/InvitedResults.h
    bool doGetInvitedInfo(WebCallback<InvitedInfoResult> callback);
    bool doGetInvitedActivate(WebCallback<InvitedActivateResult> callback);
    bool doGetInvitedReward(WebCallback<InvitedGetRewardResult> callback);
    // The code is a UserId and not text like the codes for phones and emails, so typed input has
    // to be converted before the call.
    bool doGetInvitedVerify(UserId code, WebCallback<InvitedVerifyResult> callback);

    // The lottery, the god of wealth and the attached games: Results/SideGameResults.h
    bool doGetBetConfig(WebCallback<BetConfigResult> callback);
    bool doBet(BET_GRADE grade, WebCallback<BetResult> callback);
    bool doGetBetRecord(WebCallback<BetRecordResult> callback);
    bool doGetMammonConfig(WebCallback<MammonConfigResult> callback);
    bool doMammonDeposit(const QYMAMMONDEPOSIT& deposit, WebCallback<MammonDepositResult> callback);
    // The parameter is called grade as in doBet, but its type is MAMMON_TYPE. Both enums are
    // scoped, so passing a BET_GRADE here does not compile.
    bool doMammonDraw(MAMMON_TYPE grade, WebCallback<MammonDrawResult> callback);
    bool doAttachedGameConfig(WebCallback<AttachedGameResult> callback);

private:
    // The callback's type depends on AnyCommand and cannot be used to deduce it, so a call has to
    // spell the command, as in send<SomeCommand>(callback, variables). The command must have a
    // nested type Result. A file that instantiates this template needs its definition in sight.
    template <class AnyCommand>
    bool send(WebCallback<typename AnyCommand::Result> callback, const WebVariables& variables);

    std::string m_deviceId;
    // Created with the manager and kept: reset initialises this same object anew instead of
    // replacing it. Replacing it could lose answers, since the proxy promises an answer only while
    // it lives.
    RefPtr<WebProxy> m_proxy;
};
