/*
 * Keeps a player's stock and statistics and turns the account into JSON and back. Beans and coins
 * have fields of their own and other props live in a map, a split that count(), give() and take()
 * hide behind prop ids. Both JSON directions walk the same field list, with the props handled
 * apart.
 */
#include "Tools/Sandbox/Player.h"

#include <type_traits>

#include "Tools/Sandbox/Text.h"

namespace sandbox {

namespace {

// Visits a const Player for writing and a mutable one for reading. A field without a line here is
// lost on the round trip, as playing is, and renaming a key orphans the values saved under it.
template <class AnyPlayer, class Visitor>
void forEachStoredField(AnyPlayer& player, Visitor visit) {
    visit("id", player.id);
    visit("deviceId", player.deviceId);
    visit("account", player.account);
    visit("passwordDigest", player.passwordDigest);
    visit("session", player.session);
    visit("createdAt", player.createdAt);
    visit("nick", player.nick);
    visit("gender", player.gender);
    visit("avatar", player.avatar);
    visit("avatarUrl", player.avatarUrl);
    visit("mobile", player.mobile);
    visit("email", player.email);
    visit("money", player.money);
    visit("coin", player.coin);
    visit("score", player.score);
    visit("games", player.games);
    visit("wins", player.wins);
    visit("losses", player.losses);
    visit("draws", player.draws);
    visit("escapes", player.escapes);
    visit("breaks", player.breaks);
    visit("charm", player.charm);
    visit("notes", player.notes);
    visit("today", player.today);
}

}  // namespace

int64_t Player::count(int propId) const {
    if (propId == prop::kBeans) return money;
    if (propId == prop::kCoins) return coin;
    const auto held = props.find(propId);
    return held == props.end() ? 0 : held->second;
}

// A negative amount subtracts, which take() relies on. A prop not yet held starts at 0, and one
// used up stays in the map with 0.
void Player::give(int propId, int64_t amount) {
    if (propId == prop::kBeans) {
        money += amount;
    } else if (propId == prop::kCoins) {
        coin += amount;
    } else {
        props[propId] += static_cast<int>(amount);
    }
}

bool Player::take(int propId, int64_t amount) {
    // A negative amount would add through give(), so it is refused; 0 succeeds.
    if (amount < 0 || count(propId) < amount) return false;
    give(propId, -amount);
    return true;
}

// The score has no floor: a new player who loses his first hand stands at -2. The counters in
// today start from 0 when absent.
void Player::recordHand(int64_t beansWon) {
    constexpr int kWinScore = 10;
    constexpr int kLossScore = -2;
    ++games;
    today["games"] += 1;
    if (beansWon > 0) {
        ++wins;
        today["wins"] += 1;
        score += kWinScore;
    } else if (beansWon < 0) {
        ++losses;
        score += kLossScore;
    } else {
        ++draws;
    }
}

// The games are the sum of their outcomes, 25 + 36 + 7 = 68. Beans stay at the default of a new
// Player, and id and session are left unset.
Player seasonedPlayer() {
    Player player;
    player.coin = 600;
    player.score = 420;
    player.games = 68;
    player.wins = 25;
    player.losses = 36;
    player.draws = 7;
    player.charm = 36;
    player.props = {{prop::kResignCard, 2}, {prop::kHorn, 5},   {prop::kBeanTicket, 20}, {prop::kTicket, 1500},
                    {prop::kKiss, 12},      {prop::kBrick, 12}, {prop::kBomb, 12},       {prop::kRose, 12}};
    return player;
}

Json Player::toJson() const {
    Json json;
    forEachStoredField(*this, [&](const char* key, const auto& field) { json[key] = field; });
    // JSON keys are text, so prop 1010 is stored under "1010". Without props the member is absent,
    // which fromJson() reads as none.
    for (const auto& [propId, held] : props) json["props"][std::to_string(propId)] = held;
    return json;
}

Player Player::fromJson(const Json& json) {
    Player player;
    // A key missing from the record gives 0 or empty text instead of a new Player's default:
    // without "money" the player has 0 beans, not 88000.
    forEachStoredField(player, [&]<class Field>(const char* key, Field& field) {
        if constexpr (std::is_integral_v<Field>) {
            field = static_cast<Field>(json[key].number());
        } else if constexpr (std::is_same_v<Field, std::string>) {
            field = json[key].text();
        } else {
            field = json[key];
        }
    });
    player.props.clear();
    for (const auto& [propId, held] : json["props"].members()) {
        player.props[static_cast<int>(toNumber(propId))] = held.integer();
    }
    return player;
}

}  // namespace sandbox
