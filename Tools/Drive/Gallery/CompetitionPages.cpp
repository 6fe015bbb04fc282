/*
 * Lists the competition screens as gallery pages, all starting from the logged-in hall. Each page
 * first opens the competition list through openList, then goes on by taps, by an event, or by
 * filling the models and sending the event that shows them. The data goes in before its event, and
 * all of it is set when the page is opened, not when the list is built.
 */
#include "App/Framework/AppModel.h"
#include "App/Model/UserModel.h"
#include "Game/Model/OnlineModel.h"
#include "Match/Model/CompetitionModel.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Tools/Drive/Gallery.h"

namespace {

// The common start of the pages here; the check for the caption stops a page whose list did not
// come, before it taps or sends anything further.
void openList(Driver& game) {
    dispatchEvent(EVT_GET_COMPETITION_CFG, RequestMode::Visible);
    game.expect("奖券争夺赛");
}

// The list, and then these taps.
GalleryPage hallPage(const std::string& name, const std::vector<std::string>& taps) {
    return {"competition-" + name, [taps](Driver& game) {
                openList(game);
                // A tap waits for its caption to appear and stand still, so each may name
                // something that the one before it opened, as "detail-rewards" does. With no taps
                // the page stays on the list.
                for (const std::string& caption : taps) game.tap(caption);
            }};
}

void showRecord(Driver& game) {
    openList(game);
    const std::vector<QYPROPINFO> prizes{{PropId::Beans, 5000, PropType::Counted},
                                         {PropId::Horn, 2, PropType::Counted}};
    // Set after the list is open and before the event that shows it. One record has no prizes and
    // the other has two, 5000 beans and 2 horns, so both kinds of row are seen.
    model<CompetitionModel>().setMilitary({{.time = "03-01", .title = "新手免费赛", .rank = 4},
                                           {.time = "02-27", .title = "奖券争夺赛", .rank = 1, .rewarddata = prizes}});
    dispatchEvent(NTF_COMPETITION_MILITARY_SHOW);
    game.tap("competition/btn_drop_down.png");
}

// For events that need no sample data. "record-empty" sends the same event as showRecord, but
// leaves the records of the new game unset.
GalleryPage eventPage(const std::string& name, Event<> event) {
    return {"competition-" + name, [event](Driver& game) {
                openList(game);
                dispatchEvent(event);
            }};
}

// The waiting room of a tournament with two stages, in which the player is second.
GalleryPage tablePage(const std::string& name, const std::function<void()>& show,
                      PLAY_TYPE playType = PLAY_TYPE::ChangSha) {
    // The closure reads the player's id when it runs, after the login; read while the list is
    // built, it would come before there is a game.
    return {"competition-table-" + name, [show, playType](Driver& game) {
                openList(game);
                auto& competitions = model<CompetitionModel>();
                competitions.setCurCompetitionId(2);
                competitions.setCurPlayerNum(5);
                competitions.setTotalPlayerNum(8);
                competitions.setPlayingTableNum(1);
                // Four of the five remaining players are ranked, with the player's own id in the
                // second row.
                competitions.setRankInfo({{1, "湘江老张", 1600, "", 1},
                                          {2, "麻友", 1200, "", model<UserModel>().getMyUserId()},
                                          {3, "岳麓小雨", 800, "", 2},
                                          {4, "橘子洲头", 400, "", 3}});
                model<OnlineModel>().setPlayType(playType);
                dispatchEvent(NTF_JOIN_COMPETITION);
                // Last, so that what the page shows finds the tournament joined and its numbers in
                // place.
                show();
            }};
}

GalleryPage schedulePage(const std::string& name, QYPROCESSSCHEDULE next, PLAY_TYPE playType = PLAY_TYPE::ChangSha) {
    return tablePage(
        name,
        [next] {
            // Two schedules in a row: first the game being played, stage 1 game 1, then the one to
            // come. "next-game" goes on to game 2 of stage 1, "next-stage" to game 1 of stage 2.
            model<CompetitionModel>().setProcessSchedule({.processid = 1, .games = 1, .playing = true});
            model<CompetitionModel>().setProcessSchedule(next);
            dispatchEvent(NTF_COMPETITION_SCHEDULE_SHOW, SCHEDULE_DISPLAY::Show);
        },
        playType);
}

GalleryPage resultPage(const std::string& name, COMPETE_RESULT type, int rank) {
    return tablePage(name, [type, rank] {
        // The result is stored first, as the event carries no data of its own.
        model<CompetitionModel>().setCompetitionResult({.rank = rank, .type = type, .bust = true});
        dispatchEvent(NTF_COMPETITION_RESULT);
    });
}

const GalleryPages pages{
    tablePage("wait", [] { dispatchEvent(NTF_COMPETITION_ENTRYWAIT); }),
    tablePage("ranks", [] { dispatchEvent(NTF_COMPETITION_RANK_SHOW); }),
    {"competition-table-prizes",
     [](Driver& game) {
         // Borrows only the opening of a table page, to tap on from the ranks to the prizes; the
         // page made here is not listed, so its empty name does not matter.
         tablePage("", [] { dispatchEvent(NTF_COMPETITION_RANK_SHOW); }).open(game);
         game.tap("奖 励");
     }},
    tablePage("quit", [] { dispatchEvent(NTF_QUIT_COMPETITION_SHOW); }),
    schedulePage("next-game", {.processid = 1, .games = 2}),
    schedulePage("next-stage", {.processid = 2, .games = 1, .riseinrank = true}),
    schedulePage("next-game-two-player", {.processid = 1, .games = 2}, PLAY_TYPE::TwoPlayer),
    tablePage(
        "wait-two-player", [] { dispatchEvent(NTF_COMPETITION_ENTRYWAIT); }, PLAY_TYPE::TwoPlayer),
    resultPage("placed", COMPETE_RESULT::Placed, 1),
    resultPage("promoted", COMPETE_RESULT::Promoted, 2),
    resultPage("eliminated", COMPETE_RESULT::Eliminated, 7),
    hallPage("list", {}),
    hallPage("detail", {"奖券争夺赛"}),
    hallPage("detail-conditions", {"奖券争夺赛", "competition/btn_yellow_question.png"}),
    hallPage("detail-rewards", {"奖券争夺赛", "奖励方案>>"}),
    hallPage("detail-description", {"奖券争夺赛", "比赛详情>>"}),
    {"competition-record", showRecord},
    eventPage("record-empty", NTF_COMPETITION_MILITARY_SHOW),
    eventPage("contact-tip", NTF_PARTICIPANT_INFO_TIP),
    eventPage("contact-form", NTF_PARTICIPANT_INFO_ENTER),
};

}  // namespace
