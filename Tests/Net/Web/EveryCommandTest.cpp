/*
 * Sends each row of everyCommand() through the web client to the sandbox server and checks the
 * request, the resending and the reading of the reply. The first test shares one prepared world
 * among all rows, so what one command changes there is what the next one meets. The other two
 * script the same reply for any path, so the world has no part in them. Each loop runs one command
 * to its end before it looks at the server's record.
 */
#include <set>

#include "Engine/Core/Clock.h"
#include "Tests/Net/Web/AllResults.h"
#include "Tests/Net/Web/EveryCommand.h"
#include "Tests/Net/Web/WebFixture.h"

namespace {

using namespace every_command;
using testing::AnyOf;

class EveryCommandTest : public WebFixture {
protected:
    // Turns a command's callback into a returned result, so the newest request on record
    // afterwards is this command's.
    WebResult run(const Row& command) {
        return await<WebResult>([&](auto done) { command.send(web, done); });
    }

    // Rebuilds the newest request in the form of Row::wire: a POST to /a with body x=1 gives "POST
    // /a x=1", and without variables no space follows the path. At least one request must be on
    // record.
    std::string lastRequest() {
        const sandbox::Request request = server().requests().back();
        const bool isGet = request.method == "GET";
        // The returned text leaves this half out, so variables sent in the wrong place show up
        // only here.
        EXPECT_EQ(isGet ? request.body : request.query, "");
        const std::string variables = isGet ? request.query : request.body;
        return request.method + " " + request.path + (variables.empty() ? "" : " " + variables);
    }

    // Gives the player what the costly commands take.
    void prepareWorld() {
        const auto world = servers.world();
        world->setNow(engine::Clock::kSampleWallTime);
        world->newcomer.give(sandbox::prop::kTicket, 20000);
        world->newcomer.give(sandbox::prop::kScoreCard, 1);
        world->newcomer.give(sandbox::prop::kEscapeCard, 1);
        world->privateTables[654321] = {.number = 654321, .room = sandbox::replyFile("private-room")};
    }
};

TEST_F(EveryCommandTest, MakesItsRequestAndIsGrantedByTheSandbox) {
    prepareWorld();
    logIn();
    // An account older than the month has days to make up.
    servers.world()->me().createdAt = 0;
    std::set<std::string> paths;
    for (const Row& command : everyCommand()) {
        // Set again for each row, so that an earlier command's effect on these notes cannot decide
        // a later one's answer.
        servers.world()->me().notes["authcode"] = 7;
        servers.world()->me().notes["renameAt"] = 0;
        const WebResult result = run(command);
        EXPECT_EQ(lastRequest(), command.wire);
        EXPECT_EQ(result.code, 0) << command.wire << ": " << result.reason;
        paths.insert(server().requests().back().path);
    }
    // The set keeps a path once, so two rows that share one leave the size below the count.
    EXPECT_EQ(paths.size(), kCommandCount);
}

TEST_F(EveryCommandTest, IsResentUnlessItSpendsOrChangesTheAccount) {
    server().always(sandbox::WebServer::kAnyPath, Reply::status(500));
    for (const Row& command : everyCommand()) {
        server().forgetRequests();
        EXPECT_EQ(run(command).code, WebResult::kRequestFailed) << command.wire;
        // A 500 shows that the request arrived, so a command resent only when unsent goes out
        // once; the others go out three times, the first and two more.
        EXPECT_EQ(server().count(), command.isResentOnlyUnsent ? 1u : 3u) << command.wire;
    }
}

// The commands whose success must carry members of its own.
constexpr std::string_view kCarriers[] = {" /account/login ", " /account/guestlogin ", " /sevendays/"};

TEST_F(EveryCommandTest, TakesMembersOfTheWrongType) {
    using sandbox::Json;
    const Json mixedList = Json::array({Json(), 1.5, "x", Json::array({7}), Json{{"id", Json::array()}}});
    for (const Json& value : {Json(), Json("x"), Json{{"id", Json()}, {"port", "x"}}, mixedList}) {
        // The code stays valid, so the reply counts as a success and only its members are wrong.
        Json reply{{"code", 0}};
        for (const char* key : {"reason", "erroptions", "userinfo", "gameinfo", "connsvrd", "roominfo", "users", "info",
                                "awards", "grades", "props", "list", "tasks", "signinfo", "options", "money"}) {
            reply[key] = value;
        }
        server().always(sandbox::WebServer::kAnyPath, Reply::json(reply));
        for (const Row& command : everyCommand()) {
            // A reply whose own members come only in the wrong type may lack what it must carry.
            const bool mustCarry =
                std::ranges::any_of(kCarriers, [&](auto path) { return command.wire.find(path) != std::string::npos; });
            const int code = run(command).code;
            // The search covers the whole wire text: the account paths match only with variables
            // after them, while " /sevendays/" matches every path below it.
            if (mustCarry) {
                EXPECT_THAT(code, AnyOf(0, WebResult::kIncomplete)) << command.wire;
            } else {
                EXPECT_EQ(code, 0) << command.wire;
            }
        }
    }
}

}  // namespace
