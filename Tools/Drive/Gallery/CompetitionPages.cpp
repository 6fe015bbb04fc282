#include "App/Framework/AppModel.h"
#include "Match/Model/CompetitionModel.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Tools/Drive/Gallery.h"

namespace {

void openList(Driver& game) {
    dispatchEvent(EVT_GET_COMPETITION_CFG, RequestMode::Visible);
    game.expect("奖券争夺赛");
}

// The list, and then these taps.
GalleryPage hallPage(const std::string& name, const std::vector<std::string>& taps) {
    return {"competition-" + name, [taps](Driver& game) {
                openList(game);
                for (const std::string& caption : taps) game.tap(caption);
            }};
}

void showRecord(Driver& game) {
    openList(game);
    const std::vector<QYPROPINFO> prizes{{PropId::Beans, 5000, PropType::Counted},
                                         {PropId::Horn, 2, PropType::Counted}};
    model<CompetitionModel>().setMilitary({{.time = "03-01", .title = "新手免费赛", .rank = 4},
                                           {.time = "02-27", .title = "奖券争夺赛", .rank = 1, .rewarddata = prizes}});
    dispatchEvent(NTF_COMPETITION_MILITARY_SHOW);
    game.tap("competition/btn_drop_down.png");
}

GalleryPage eventPage(const std::string& name, Event<> event) {
    return {"competition-" + name, [event](Driver& game) {
                openList(game);
                dispatchEvent(event);
            }};
}

const GalleryPages pages{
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
