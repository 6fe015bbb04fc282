/*
 * Answers a throw in the one game it knows by adding a fixed prize to the player's money and
 * sending back the new balance with a line of text. The body of the answer is written by hand in
 * the protobuf wire format.
 */
#include "Tools/Sandbox/Dealer/AttachedGames.h"

#include <cstdint>
#include <string>

#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Tools/Sandbox/Socket/GameServer.h"
#include "Tools/Sandbox/World.h"

namespace sandbox {
namespace {

constexpr int kTapGame = 1;
constexpr int kThrow = 1;
constexpr int kResult = 2;
constexpr std::int64_t kPrize = 100;

void appendVarint(std::string& bytes, std::uint64_t value) {
    // Seven bits go into each byte, lowest first, and the high bit says that more follow: 300
    // becomes 0xAC 0x02.
    for (; value >= 0x80; value >>= 7) bytes += static_cast<char>((value & 0x7F) | 0x80);
    bytes += static_cast<char>(value);
}

// Field 1 the balance, field 2 the line that the game shows.
std::string resultBody(std::int64_t balance) {
    const std::string line = "赢了 " + std::to_string(kPrize) + " 豆";
    std::string body;
    appendVarint(body, 1 << 3);
    appendVarint(body, static_cast<std::uint64_t>(balance));
    appendVarint(body, (2 << 3) | 2);
    // The length counts bytes, not characters: in UTF-8 the line for a prize of 100 takes 14.
    appendVarint(body, line.size());
    return body + line;
}

}  // namespace

void serveAttachedGames(GameServer& server, World& world) {
    server.on<AttachedMsg>(MsgId::AttachedMsg, [&world](Session& session, const AttachedMsg& request) {
        if (request.gameid() != kTapGame || request.msgid() != kThrow) return;
        std::int64_t balance = 0;
        {
            // The lock covers only the change of money; the balance is copied out, so the answer
            // is built and sent without it.
            const LockedWorld locked(world);
            balance = locked->player(session.userId()).money += kPrize;
        }
        AttachedMsg answer;
        answer.set_gameid(kTapGame);
        answer.set_msgid(kResult);
        answer.set_msg(resultBody(balance));
        session.send(MsgId::AttachedMsg, answer);
    });
}

}  // namespace sandbox
