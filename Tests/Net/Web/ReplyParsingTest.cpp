/*
 * Feeds JSON reply texts to the request methods of WebManager and checks the result structs that
 * come back. The common step is the fixture's parse, which takes a body, a pointer to the request
 * method and that method's own arguments, so one body can be run through several methods to show
 * where they differ. Numbers in a body are mostly distinct, so an expected value tells which
 * member it was read from. Many bodies leave out the code, so their checks also rely on members
 * being read when no code came.
 */
#include "Tests/Net/Web/AllResults.h"
#include "Tests/Net/Web/WebFixture.h"

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

namespace {

using Web = WebManager;
using ReplyParsingTest = WebFixture;

// Matches a prop field by field in declaration order, leaving the seventh and the ninth unchecked.
// An omitted argument is still a demand: addNum and addTime must then be 0 and the name empty.
auto prop(int id, int num, PropType type, int timeLeft, int addNum = 0, int addTime = 0, std::string name = "") {
    return FieldsAre(id, num, type, timeLeft, addNum, addTime, testing::_, name, testing::_);
}

TEST_F(ReplyParsingTest, CommonMembers) {
    // Of the two "a" members the first is kept, and the number under "b" stays as a key with an
    // empty value instead of being turned into "3".
    const auto refused = parse(R"({"code":5,"reason":"x","erroptions":{"a":"1","a":"2","b":3}})", &Web::doCheckLogin);
    EXPECT_EQ(refused.code, 5);
    EXPECT_EQ(refused.reason, "x");
    EXPECT_THAT(refused.erroptions, ElementsAre(Pair("a", engine::Value("1")), Pair("b", engine::Value(""))));
    EXPECT_THAT(parse(R"({"code":5,"erroptions":[1,2]})", &Web::doCheckLogin).erroptions, IsEmpty());
    // A code counts only as a number inside an object: a missing code, the text "0", an array and
    // a bare number all give kNoCode, so none of them passes for a success.
    for (const char* body : {R"({"reason":"x"})", R"({"code":"0"})", "[0]", "0"}) {
        EXPECT_EQ(parse(body, &Web::doCheckLogin).code, WebResult::kNoCode) << body;
    }
}

TEST_F(ReplyParsingTest, Login) {
    const auto login = parse(R"({"code":0,"session_key":"k","date":"d","isplay":2,"issigned":0,"authlevel":2,
        "connsvrd":{"host":"h","port":73536},
        "userinfo":{"id":5000000000,"user":"u","avatarurl":"f","gender":1,"email":"e","mobile":"m","coin":9,"nick":"n",
            "avatar":"a","userinfotime":1,"mobiletime":2,"emailboxtime":3,
            "realnameinfo":{"status":2,"id":"i","name":"z","desc":"s","freshtime":"t"}},
        "gameinfo":{"userid":7,"score":-5000000000,"money":6000000000,"game":1,"win":2,"lose":3,"draw":4,"escape":5,
            "break":6,"charm":7}})",
                             &Web::doGuestLogin);
    // The two unbind times come from inside userinfo, 2 from mobiletime and 3 from emailboxtime,
    // though they end up on the login result itself. An isplay of 2 reads as true.
    EXPECT_THAT(std::tie(login.sessionKey, login.date, login.isPlaying, login.isSigned, login.authLevel,
                         login.unbindPhoneTime, login.unbindEmailTime),
                FieldsAre("k", "d", true, false, 2, 2u, 3u));
    // The port is cut to 16 bits: 73536 - 65536 = 8000.
    EXPECT_THAT(login.connInfo, FieldsAre("h", 8000));
    EXPECT_THAT(login.userInfo, FieldsAre(5000000000u, "u", "f", 1, "e", "m", 9u, "n", "a", 1u));
    // Score and money lie beyond 32 bits, so a narrower field would fail here. The reply has ten
    // members for eleven fields, and the last field stays 0.
    EXPECT_THAT(login.gameInfo, FieldsAre(7u, -5000000000, 6000000000u, 1, 2, 3, 4, 5, 6, 7, 0));
    EXPECT_THAT(login.realNameInfo, FieldsAre(RealNameStatus::Certified, "i", "z", "s", "t"));
}

// A reply's text from its members, leaving out the one named.
std::string replyWithout(const std::vector<std::pair<std::string, std::string>>& members, std::string_view left = {}) {
    // The code is written first, so each member can be put after a comma without a special case
    // for the first one.
    std::string text = R"({"code":0)";
    for (const auto& [name, value] : members) {
        // Values go in as raw JSON, so a text value must bring its own quotes.
        if (name != left) text += ",\"" + name + "\":" + value;
    }
    return text + "}";
}

// A success that lacks what a success must carry fails, whatever else it carries; any other code stays as it came.
TEST_F(ReplyParsingTest, ASuccessWithoutWhatItMustCarryFails) {
    // Each row changes one thing against the complete first row. Port 65536 is cut to 0 and so
    // fails like a missing port. The last two rows show that kIncomplete replaces only a code of
    // 0: 1001 stays, and a missing code remains kNoCode.
    const struct {
        std::string body;
        int code;
    } logins[] = {
        {R"({"code":0,"session_key":"k","connsvrd":{"host":"h","port":8000}})", 0},
        {R"({"code":0})", WebResult::kIncomplete},
        {R"({"code":0,"connsvrd":{"host":"h","port":8000}})", WebResult::kIncomplete},
        {R"({"code":0,"session_key":"","connsvrd":{"host":"h","port":8000}})", WebResult::kIncomplete},
        {R"({"code":0,"session_key":"k","connsvrd":{"port":8000}})", WebResult::kIncomplete},
        {R"({"code":0,"session_key":"k","connsvrd":{"host":"h"}})", WebResult::kIncomplete},
        {R"({"code":0,"session_key":"k","connsvrd":{"host":"h","port":65536}})", WebResult::kIncomplete},
        {R"({"code":1001,"reason":"x"})", 1001},
        {R"({"session_key":"k"})", WebResult::kNoCode},
    };
    // Both ways of logging in must judge each body alike.
    for (const auto& [body, code] : logins) {
        EXPECT_EQ(parse(body, &Web::doGuestLogin).code, code) << body;
        EXPECT_EQ(parse(body, &Web::doCommonLogin, "u", "p").code, code) << body;
    }

    // It is presence that counts, not the value: games of 0 and an empty dayslist still make a
    // complete reply.
    const std::vector<std::pair<std::string, std::string>> days{
        {"status", "1"},     {"totaldays", "7"}, {"curday", "1"},    {"rewardday", "1"},
        {"totalgames", "3"}, {"games", "0"},     {"dayslist", "[]"},
    };
    EXPECT_EQ(parse(replyWithout(days), &Web::doSevenDaysGiftBagInfo).code, 0);
    EXPECT_EQ(parse(replyWithout(days), &Web::doSevenDaysGiftBagReward).code, 0);
    // Each of the members is dropped in turn, so every one is shown to be required on its own, by
    // both requests.
    for (const auto& [member, value] : days) {
        const std::string lacking = replyWithout(days, member);
        EXPECT_EQ(parse(lacking, &Web::doSevenDaysGiftBagInfo).code, WebResult::kIncomplete) << member;
        EXPECT_EQ(parse(lacking, &Web::doSevenDaysGiftBagReward).code, WebResult::kIncomplete) << member;
    }
    // A dayslist that is an object instead of an array counts as missing.
    EXPECT_EQ(parse(R"({"code":0,"status":1,"totaldays":7,"curday":1,"rewardday":1,"totalgames":3,"games":0,
        "dayslist":{}})",
                    &Web::doSevenDaysGiftBagInfo)
                  .code,
              WebResult::kIncomplete);
    EXPECT_EQ(parse(R"({"code":0,"totaldays":7})", &Web::doSevenDaysGiftBagInfo).info.totaldays, 7)
        << "what there is, is still read";
    EXPECT_EQ(parse(R"({"code":1581})", &Web::doSevenDaysGiftBagInfo).code, 1581);
}

// A room list or a room entry is read with what it holds: an absent list is an empty one, and absent members are 0.
TEST_F(ReplyParsingTest, ARoomListOrEntryWithoutItsMembersIsStillASuccess) {
    for (const char* body : {R"({"code":0,"roominfo":[]})", R"({"code":0})", R"({"code":0,"roominfo":{}})"}) {
        const RoomInfoResult rooms = parse(body, &Web::doGetRoomInfo);
        EXPECT_EQ(rooms.code, 0) << body;
        EXPECT_THAT(rooms.rooms, IsEmpty()) << body;
    }
    // Room 9 is asked for, yet roomid is 0 below: the result takes the room from the reply and
    // does not fall back on the argument.
    for (const EnterRoomResult& entry :
         {parse(R"({"code":0})", &Web::doCommonEnterRoom, 9), parse(R"({"code":0})", &Web::doQuickEnterRoom, -1)}) {
        EXPECT_EQ(entry.code, 0);
        EXPECT_EQ(entry.roomid, 0);
        EXPECT_EQ(entry.money, 0);
    }
    // The amount does not fit in 32 bits.
    EXPECT_EQ(parse(R"({"code":0,"money":5000000000})", &Web::doCommonEnterRoom, 9).money, 5'000'000'000);
    EXPECT_EQ(parse(R"({"code":1102,"erroptions":{"minmoney":"9"}})", &Web::doQuickEnterRoom, -1).code, 1102);
}

TEST_F(ReplyParsingTest, EachSourceOfARoomFillsItsOwnFields) {
    const std::string room =
        R"({"roomid":9,"floatpoint":2,"online_count":1,"gameid":2,"totalgames":3,"playernum":4,"costtype":5,
            "score_min":6,"money_min":7,"moneymin":8})";
    // The order here is the order of the expected lists below. The braces around floatpoint turn
    // it into an int, since the vector's element type is deduced and needs all elements to agree;
    // a floatpoint of 2 comes out as 1.
    const auto fields = [](const QYROOM& r) {
        return std::vector{r.roomid,    int{r.floatpoint}, r.online_count, r.gameid,   r.totalgames,
                           r.playernum, r.costtype,        r.score_min,    r.money_min};
    };
    // The empty second entry shows that the duel config, which holds a single room, takes the
    // first entry and is not overwritten by a later one.
    const std::string list = R"({"roominfo":[)" + room + ",{}]}";
    EXPECT_THAT(fields(parse(list, &Web::doGetRoomInfo).rooms.at(0)), ElementsAre(9, 1, 1, 2, 0, 0, 0, 0, 7));
    EXPECT_THAT(fields(parse(list, &Web::doGuestLogin).rooms.at(0)), ElementsAre(9, 1, 1, 2, 3, 4, 0, 0, 7));
    // The duel config reads its minimum from moneymin (8), where the other sources use money_min
    // (7).
    EXPECT_THAT(fields(parse(list, &Web::doGetDuelMatchConfig).config.room), ElementsAre(9, 0, 0, 0, 0, 0, 0, 0, 8));
    // The roomid of matchinfo (12) wins over the one in roominfo (9).
    EXPECT_THAT(fields(parse(R"({"matchinfo":{"roomid":12},"roominfo":)" + room + "}", &Web::doPrivyJoin, 1).room),
                ElementsAre(12, 1, 0, 2, 3, 0, 5, 0, 7));
    EXPECT_THAT(fields(parse(R"({"info":[{"roominfo":)" + room + "}]}", &Web::doGetCompetitionCfg).info.at(0).roominfo),
                ElementsAre(9, 1, 0, 0, 3, 4, 5, 6, 7));
    // Without a roominfo the matchinfo is not applied to the room either, so roomid stays 0.
    EXPECT_EQ(parse(R"({"matchinfo":{"roomid":12}})", &Web::doPrivyJoin, 1).room.roomid, 0);
}

TEST_F(ReplyParsingTest, APropIsReadByItsType) {
    const auto ofEachType = [](const std::string& members) {
        std::string list;
        // The inner parentheses make a std::string before type is added; without them two plain
        // character pointers would be added, which does not compile. Each entry starts with a
        // comma, and substr(1) drops the first.
        for (const char* type : {"1", "2", "3", "4", "7"}) list += R"(,{"type":)" + (type + ("," + members)) + "}";
        return "[" + list.substr(1) + "]";
    };
    using enum PropType;
    // Three time members with different values show which one is used: Timed takes time_left (60),
    // Ticket takes endtime (80). Only Counted and Ticket take num, only Ticket takes the name, and
    // the unknown type 7 is kept with its id alone.
    const std::string held = ofEachType(R"("id":5,"num":9,"time_left":60,"timeleft":70,"endtime":80,"name":"n")");
    EXPECT_THAT(parse(R"({"props":)" + held + "}", &Web::doGetPropsInfo).props,
                ElementsAre(prop(5, 9, Counted, 0), prop(5, 0, Timed, 60), prop(5, 9, Ticket, 80, 0, 0, "n"),
                            prop(5, 0, Described, 0), prop(5, 0, PropType{7}, 0)));

    // After a purchase numleft is the new count and propnum the amount added, for Counted and
    // Ticket; Timed takes timeleft and time in the same roles.
    const std::string bought = ofEachType(R"("propid":5,"numleft":7,"propnum":2,"timeleft":50,"time":30)");
    EXPECT_THAT(parse(R"({"props":)" + bought + "}", &Web::doPropBuy, "p", 1).props,
                ElementsAre(prop(5, 7, Counted, 0, 2), prop(5, 0, Timed, 50, 0, 30), prop(5, 7, Ticket, 0, 2),
                            prop(5, 0, Described, 0), prop(5, 0, PropType{7}, 0)));

    // The reward is a list of lists. The bare 5 is skipped, while the empty list still makes a
    // prize, hence two. Within a prize the props are sorted by type, the time now comes from
    // timeleft (70), and type 7 lands in none of the three lists.
    const auto prizes =
        parse(R"({"info":[{"reward":[)" + held + ",5,[]]}]}", &Web::doGetCompetitionCfg).info.at(0).reward;
    ASSERT_THAT(prizes, SizeIs(2));
    EXPECT_THAT(prizes[0].props, ElementsAre(prop(5, 9, Counted, 0), prop(5, 0, Timed, 70)));
    EXPECT_THAT(prizes[0].tickets, ElementsAre(prop(5, 9, Ticket, 70, 0, 0, "n")));
    EXPECT_THAT(prizes[0].goods, ElementsAre(prop(0, 9, Described, 0, 0, 0, "n")));
}

TEST_F(ReplyParsingTest, SomePropsAreNeverOffered) {
    // The shop drops both 1030 and 1031, leaving the one item with a zhekou of 0.5.
    EXPECT_THAT(parse(R"({"content":[{"buypropid":1030},{"buypropid":1031},{"buypropid":1032,"zhekou":0.5}]})",
                      &Web::doGetShopConfig, 1)
                    .content,
                ElementsAre(Field(&QYSHOPITEMINFO::zhekou, 0.5f)));
    // The ticket exchange drops only 1031; 1030 stays and is recognised by its extra of 2.
    EXPECT_THAT(parse(R"({"ticketlist":[{"propid":1030,"extra":2},{"propid":1031}]})", &Web::doExchangeMoneyByTicket, 1)
                    .ticketlist,
                ElementsAre(Field(&QYEXCHANGETICKETCONFIG::extra, 2.f)));
}

TEST_F(ReplyParsingTest, EachFlagHasItsOwnIdeaOfTrue) {
    // A number 1 is not true for newPlayer or active, and active needs a JSON true. For hasattach
    // a 2 is enough, while modify is true for 1 but not for 2. One shared conversion would break
    // some of these.
    EXPECT_FALSE(parse(R"({"newplayer":1})", &Web::doNewPlayerGiftBagInfo).info.newPlayer);
    EXPECT_FALSE(parse(R"({"smallgame":[{"active":1}]})", &Web::doAttachedGameConfig).smallgame.at(0).active);
    EXPECT_TRUE(parse(R"({"smallgame":[{"active":true}]})", &Web::doAttachedGameConfig).smallgame.at(0).active);
    EXPECT_TRUE(parse(R"({"hasattach":2})", &Web::doGetMailDetail, "1").mail.hasattach);
    EXPECT_THAT(parse(R"({"rulelist":[{"modify":1},{"modify":2}]})", &Web::doPrivyJoin, 1).playConfig.rulelist,
                ElementsAre(Field(&QYRULECONFIG::modify, true), Field(&QYRULECONFIG::modify, false)));
}

TEST_F(ReplyParsingTest, TheFirstEntryOfAKeyWins) {
    const auto wheel =
        parse(R"({"savemoney":300,"grades":[{"type":1,"cost":10,"savemoney":5,"awards":[2,1]},{"type":1}],
        "awards":[{"seq":4,"award":[{"id":"12x","num":3},{"id":"x7"},{"id":9}]},{"seq":4}]})",
              &Web::doGetMammonConfig);
    // The second entry of type 1 is ignored, so the cost stays 10. The savemoney of 300 comes from
    // the top of the reply and not from the grade's own 5.
    EXPECT_THAT(wheel.grades,
                ElementsAre(Pair(MAMMON_TYPE::Primary, FieldsAre(testing::_, 300, 10, ElementsAre(2, 1)))));
    // An id is read from text by its leading digits: "12x" gives 12 and "x7" gives 0. An id sent
    // as a number also gives 0. The later empty entry for seq 4 does not clear these items.
    EXPECT_THAT(wheel.awards.at(4).items, ElementsAre(FieldsAre(12, 3), FieldsAre(0, 0), FieldsAre(0, 0)));
    EXPECT_THAT(
        parse(R"({"charmlist":[{"propid":3,"arrivecharm":10},{"propid":3,"arrivecharm":20}]})", &Web::doGetCharmConfig)
            .charms,
        ElementsAre(Pair(3, 10)));
}

TEST_F(ReplyParsingTest, ARefusalCarriesNoPrizeAndNoActivitiesButStillNamesItsMail) {
    // With a code of 3 the 500 in the reply is ignored and awards is -1, which can't be confused
    // with a prize of 0.
    EXPECT_EQ(parse(R"({"code":3,"awards":500})", &Web::doBet, BET_GRADE::Free).awards, -1);
    const auto activities =
        parse(R"({"code":5,"popupid":3,"activityinfo":[{"id":1}]})", &Web::doGetActivityInfo, ActivityRequest::PopUp);
    EXPECT_EQ(activities.popupid, 3);
    EXPECT_THAT(activities.activityinfo, IsEmpty());
    // The body is empty, so the mail id can only come from the request's argument.
    EXPECT_EQ(parse("", &Web::doGetMailAttach, "m7").mailid, "m7");
}

TEST_F(ReplyParsingTest, WorkedOutMembers) {
    // The fraction is cut toward zero; rounding down would give -7.
    EXPECT_EQ(parse(R"({"value":-6.9})", &Web::doGetFirstPurchaseInfo).value, -6);
    // A number far too large for the field must not turn negative or 0; the exact result is left
    // open.
    EXPECT_GT(parse(R"({"value":1e300})", &Web::doGetFirstPurchaseInfo).value, 0);
    // Sharing is allowed while times is below totaltimes, so 2 of 3 passes and 3 of 3 does not.
    EXPECT_TRUE(parse(R"({"times":2,"totaltimes":3})", &Web::doCheckShareReward).shareAllowed);
    EXPECT_FALSE(parse(R"({"times":3,"totaltimes":3})", &Web::doCheckShareReward).shareAllowed);
    EXPECT_EQ(parse(R"({"record":[{"awards":"20"}]})", &Web::doGetBetRecord).record.at(0).awards, "啪得20");

    // One body, two readings: doSign takes the money inside signinfo, doRetrocative the one at the
    // top.
    const std::string signedIn = R"({"money":500,"signinfo":{"money":100}})";
    EXPECT_EQ(parse(signedIn, &Web::doSign).data.money, 100u);
    EXPECT_EQ(parse(signedIn, &Web::doRetrocative).data.money, 500u);
    // The result has room for one gift, and of the two listed the last (3, 4) is the one it holds.
    EXPECT_THAT(parse(R"({"giftreward":{"isreward":1,"giftlist":[{"propid":1,"propnum":2},{"propid":3,"propnum":4}]}})",
                      &Web::doSevenDaysGiftBagReward)
                    .giftreward,
                FieldsAre(0, 3, 4, true, ""));
}

TEST_F(ReplyParsingTest, PrivateRooms) {
    const std::vector<QYRULEDATA> rules{{3, 0}, {1, -2}};
    // The options go through getOptionString and back, including a 0 and a negative value. The
    // room's name is taken from nick, replacing the "x" of roominfo, and costtype also becomes the
    // privytype.
    const auto table = parse(
        R"({"nick":"abc","roominfo":{"roomname":"x","costtype":4},"options":")" + Web::getOptionString(rules) + R"("})",
        &Web::doPrivyRoomInfo, 1);
    EXPECT_EQ(table.options, rules);
    EXPECT_EQ(table.room.roomname, "abc");
    EXPECT_EQ(table.playConfig.privytype, 4);
    // A fixed text pins the encoding itself: the round trip above would still pass if writing and
    // reading changed together.
    EXPECT_EQ(parse(R"({"options":"CgQIARACCgQIBRAB"})", &Web::doPrivyJoin, 1).options,
              (std::vector<QYRULEDATA>{{1, 2}, {5, 1}}));
    // Each of these would give options if the foreign characters were skipped or the text cut at a fill.
    for (const char* text : {"not Base64!", "Cg*QIAxAA", "CgQIARAC\\nCgQIBRAB", "CgQIARAC=CgQIBRAB", "CgQIARAC==="}) {
        // The doubled backslash leaves an escape in the JSON, so the decoder is given a real line
        // break.
        EXPECT_THAT(parse(R"({"options":")" + std::string(text) + R"("})", &Web::doPrivyJoin, 1).options, IsEmpty())
            << text;
    }

    // A numeric tableid becomes text without losing digits, and times are shown eight hours ahead
    // of UTC, so 0 reads 08:00:00.
    EXPECT_THAT(parse(R"({"abstract":[{"reportid":"r","tableid":5000000000,"time":0}]})", &Web::doPrivyRecordAbstract)
                    .abstracts,
                ElementsAre(FieldsAre("r", "5000000000", "1970-01-01       08:00:00", IsEmpty())));
    // Details show only hour and minute, so 60 seconds gives 08:01. A player without a score still
    // holds a place, with 0, which keeps the scores lined up with the players.
    EXPECT_THAT(
        parse(R"({"detail":[{"time":60,"players":[{"score":-4},{}]}]})", &Web::doPrivyRecordDetail, "r").details,
        ElementsAre(FieldsAre("08:01", ElementsAre(-4, 0))));
}

}  // namespace
