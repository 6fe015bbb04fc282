#include <gtest/gtest.h>

#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "Match/Competition/ParticipantInfoDialogs.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"
#include "UI/Dialogs/ErrorDialogs.h"

namespace {

// A logged-in player who has walked from the hall to the tournaments.
class Tournaments : public testing::Test {
protected:
    void SetUp() override {
        game.enterHall();
        dispatchEvent(EVT_GET_COMPETITION_CFG, RequestMode::Visible);
        expectScene(SCENE::Competition);
    }

    void expectScene(SCENE scene) {
        game.waitUntil([scene] { return currentScene() == scene; }, "the change of scene");
    }

    void signUp(int answer) {
        ACKJoinCompete reply;
        reply.set_resultid(answer);
        reply.set_cid(kTournament);
        server().scriptReply(MsgId::REQJoinCompete, MsgId::ACKJoinCompete, reply);
        game.tap("奖券争夺赛");
        game.tap("报 名");
    }

    sandbox::GameServer& server() { return game.sandbox().game(); }

    static constexpr int kTournament = 2;
    Driver game{{.server = Driver::Server::Sandbox}};
};

TEST_F(Tournaments, EachRefusedSignUpIsExplained) {
    model<UserModel>().updateMyMoney(1999);
    const std::pair<int, std::string> cases[]{{3, "该场次报名费为2000豆"}, {5, "该场次最低准入为5000豆"}};
    for (const auto& [answer, text] : cases) {
        signUp(answer);
        game.expect(text);
        EXPECT_FALSE(isWaiting());
        changeScene(SCENE::Competition);
    }
    signUp(9);
    game.waitUntil([this] { return !game.shown<GameErrorDialog>().empty(); }, "the error dialog");
    const auto requests = server().received<REQJoinCompete>(MsgId::REQJoinCompete);
    ASSERT_EQ(requests.size(), std::size(cases) + 1);
    EXPECT_EQ(requests.front().cid(), kTournament);
}

TEST_F(Tournaments, TheAddressIsCheckedSavedAndShownAgain) {
    using Form = ParticipantInfoEnterDialog;
    auto& web = game.sandbox().web();
    web.script("/activitycenter/self/getinfo", {sandbox::Reply::refusal(1, "")});
    dispatchEvent(EVT_GET_PARTICIPANT_INFO);
    game.tap("现在填写");
    game.expect("保 存");
    Form* form = game.shown<Form>().at(0);

    const std::tuple<Form::Field, std::string, std::string, std::string> steps[]{
        {Form::Name, "一二三四五六七八九", "姓名填写不正确", "张三"},
        {Form::Tel, "138 0000", "手机号码填写不正确", "13800000000"},
        {Form::Address, "长沙市区", "地址填写不正确", "长沙市一街"},
    };
    for (const auto& [field, wrong, complaint, right] : steps) {
        form->getEditBox(field)->setText(wrong);
        game.tap("保 存");
        game.expect(complaint);
        form->getEditBox(field)->setText(right);
    }
    game.tap("保 存");
    game.expect("保存成功！");
    EXPECT_TRUE(game.shown<Form>().empty());
    ASSERT_EQ(web.count("/activitycenter/self/info"), 1u);

    dispatchEvent(EVT_GET_PARTICIPANT_INFO);
    game.expect("修 改");
    EXPECT_TRUE(game.sees("长沙市一街"));
}

}  // namespace
