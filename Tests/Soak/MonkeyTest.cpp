// Random touches, drags, text and back presses across the scenes, with the sandbox and without a server.

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <set>

#include "App/Framework/AppView.h"
#include "App/Framework/SceneStage.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/EditBox.h"
#include "Shared/Events/ActivityEvents.h"
#include "Tests/Support/Soak.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/FrameCheck.h"
#include "UI/Overlays/Waiting.h"

using engine::Vec2;

namespace {

constexpr Vec2 kWindow{1280, 720};
constexpr int kInputsBetweenVisits = 400;
constexpr int kInputsRemembered = 25;
constexpr int kMostBackPresses = 25;

// What a player might type into any box.
const std::vector<std::string> kTexts{"123456",
                                      "13800138000",
                                      "abc",
                                      "麻将高手",
                                      "\n",
                                      "\b\b\b\b",
                                      std::string(300, '9'),
                                      "'\"; <b>%s%n\\",
                                      "🀄🀄",
                                      "0",
                                      " ",
                                      "-1",
                                      "99999999999999999999"};

// The buttons that answer a question of leaving: a table's, a tournament's, and the tips that close a table.
const std::vector<std::string> kWaysOut{"确认逃跑", "逃 跑", "退 赛", "确认", "确 定"};

// A downloaded game's screen hears no back key: the game alone decides when it ends, so a player leaves by its own
// button. This is the button of the sandbox's game.
constexpr auto kGamesWayOut = "离开";

// Places to go from the hall, by the links that activities and notices carry.
const std::vector<QYINNERLINK> kLinks{
    {InnerLinkType::Shop, 0},     {InnerLinkType::Shop, 1},        {InnerLinkType::Shop, 2},
    {InnerLinkType::Task},        {InnerLinkType::Sign},           {InnerLinkType::Privy, 0},
    {InnerLinkType::Privy, 1},    {InnerLinkType::JoinGame, 0},    {InnerLinkType::JoinGame, 1},
    {InnerLinkType::JoinGame, 3}, {InnerLinkType::Activity, 0},    {InnerLinkType::Help, 0},
    {InnerLinkType::Help, 1},     {InnerLinkType::Exchange, 0},    {InnerLinkType::Horn},
    {InnerLinkType::SevenDays},   {InnerLinkType::Competition},    {InnerLinkType::GetMoney},
    {InnerLinkType::Setting},     {InnerLinkType::UserInfo, 0},    {InnerLinkType::UserInfo, 1},
    {InnerLinkType::DuelMatch},   {InnerLinkType::AccountSafe, 2}, {InnerLinkType::JoinOfflineGame, 0},
};

// Tables that are further away: a link, then the buttons on the way.
struct Journey {
    QYINNERLINK link;
    std::vector<std::string> taps;
};
const std::vector<Journey> kJourneys{
    {{InnerLinkType::Privy, 0}, {"btn_privy_create", "确认创建", "开始游戏"}},
    {{InnerLinkType::Competition}, {"新手免费赛", "报 名"}},
    {{InnerLinkType::JoinOfflineGame, 0}, {"button/btn_offline_classic.png"}},
    {{InnerLinkType::JoinOfflineGame, 0}, {"changsha/button/btn_offline_changsha.png", "开始游戏"}},
};

// And by the hall's own buttons.
const std::vector<std::vector<std::string>> kRoutes{
    {"changsha/button/btn_cs_online.png", "开始游戏"},
    {"changsha/button/btn_cs_offline.png", "changsha/button/btn_offline_changsha.png", "开始游戏"},
    {"changsha/button/btn_cs_offline.png", "button/btn_offline_classic.png"},
    {"changsha/button/btn_cs_offline.png", "button/btn_offline_edg.png"},
    {"button/btn_shop.png"},
    {"button/btn_bean.png"},
    {"button/btn_more.png"},
    {"button/btn_setting.png"},
    {"button/btn_start.png"},
    {"button/btn_classic.png"},
};

// Plays at random, from its own seed, and every few hundred inputs presses back (or leaves a downloaded game by its
// own button) until the hall shows. Then it goes somewhere else, by a link or by the hall's buttons; or, for a monkey
// that haunts one place, there again.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed, bool hasServer) : m_game(game), m_seed(seed), m_hasServer(hasServer) {
        m_random.seed(seed);
    }
    // Goes there by these buttons first, and back there after each visit home.
    Monkey(Driver& game, std::uint64_t seed, std::vector<std::string> haunt, int inputsBetweenVisits)
        : Monkey(game, seed, true) {
        m_haunt = std::move(haunt);
        m_inputsBetweenVisits = inputsBetweenVisits;
    }

    // Each input is a round, played again from the monkey's seed with those before it.
    void play(SeededRounds& inputs) {
        try {
            if (!m_haunt.empty()) tapInTurn(m_haunt);
            while (!testing::Test::HasFailure() && inputs.next()) {
                const int count = inputs.number();
                input();
                m_seen.insert(currentScene());
                ++m_inputsIn[currentScene()];
                if (currentScene() == SCENE::Game && isAnythingOpenOverTheTable()) ++m_inputsOverTheTable;
                if (engine::Stage::getInstance()->wantsToQuit()) relaunch();
                if (count % m_inputsBetweenVisits == 0 && goHome()) visitSomewhere();
                // A monkey that haunts a place goes back whenever it finds itself in the hall.
                else if (!m_haunt.empty() && isAtRest())
                    visitSomewhere();
            }
            if (!testing::Test::HasFailure()) goHome();
        } catch (const DriveError& error) {
            // Such as a frame that a window would show otherwise than the scene holds it.
            ADD_FAILURE() << error.what() << "\n" << lastInputs();
        }
    }

    const std::set<SCENE>& scenesSeen() const { return m_seen; }
    int inputsIn(SCENE scene) const { return m_inputsIn.contains(scene) ? m_inputsIn.at(scene) : 0; }
    // Of those at a table, the inputs that met a dialog or a page over it.
    int inputsOverTheTable() const { return m_inputsOverTheTable; }
    int launches() const { return m_launches; }
    int typed() const { return m_typed; }

private:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    float real(float low, float high) { return std::uniform_real_distribution(low, high)(m_random); }
    template <class List>
    const auto& anyOf(const List& list) {
        return list.at(between(0, static_cast<int>(list.size()) - 1));
    }

    Vec2 anywhere() { return {real(0, kWindow.x), real(0, kWindow.y)}; }
    // The middle of something on screen, where the buttons are.
    std::pair<Vec2, std::string> somethingShown() {
        std::vector<engine::Node*> nodes;
        for (engine::Node* node : m_game.shownNodes()) {
            const Vec2 middle = node->getWorldBox().center();
            if (middle.x >= 0 && middle.y >= 0 && middle.x < kWindow.x && middle.y < kWindow.y) nodes.push_back(node);
        }
        if (nodes.empty()) return {anywhere(), ""};
        const engine::Node* node = anyOf(nodes);
        return {node->getWorldBox().center(), node->getCaption()};
    }

    void note(const std::string& what) {
        m_last.push_back(engine::format("[scene %d] %s", static_cast<int>(currentScene()), what));
        if (m_last.size() > kInputsRemembered) m_last.pop_front();
    }
    std::string lastInputs() const {
        std::string lines = engine::format("seed %llu, the last inputs:\n", static_cast<unsigned long long>(m_seed));
        for (const std::string& line : m_last) lines += "  " + line + "\n";
        return lines;
    }

    void input() {
        const int roll = between(0, 99);
        if (roll < 45) {
            const auto [point, caption] = somethingShown();
            note(engine::format("tap %.0f %.0f \"%s\"", point.x, point.y, caption));
            m_game.tap(point);
        } else if (roll < 58) {
            const Vec2 point = anywhere();
            note(engine::format("tap %.0f %.0f", point.x, point.y));
            m_game.tap(point);
        } else if (roll < 68) {
            const Vec2 from = somethingShown().first, to = anywhere();
            note(engine::format("drag %.0f %.0f %.0f %.0f", from.x, from.y, to.x, to.y));
            m_game.drag(from, to);
        } else if (roll < 72) {
            const auto [point, caption] = somethingShown();
            const float seconds = real(0.3f, 1.5f);
            note(engine::format("hold %.0f %.0f \"%s\" for %.1f s", point.x, point.y, caption, seconds));
            m_game.hold(point, seconds);
        } else if (roll < 80 && (m_game.hasKeyboard() || !m_game.shown<engine::EditBox>().empty())) {
            if (!m_game.hasKeyboard()) {
                note("tap an edit box");
                m_game.tap(anyOf(m_game.shown<engine::EditBox>()));
            }
            if (!m_game.hasKeyboard()) return;
            const std::string& text = anyOf(kTexts);
            note("type \"" + text.substr(0, 20) + "\"");
            m_game.type(text);
            ++m_typed;
        } else if (roll < 88) {
            note("back");
            m_game.back();
        } else {
            const float seconds = real(0.2f, 3);
            note(engine::format("wait %.1f", seconds));
            m_game.wait(seconds);
        }
        m_game.wait(real(0, 0.3f));
    }

    void relaunch() {
        note("the game quits, and is launched again");
        m_game.restart();
        m_game.enterHall();
        ++m_launches;
        if (engine::Stage::getInstance()->wantsToQuit()) ADD_FAILURE() << "the relaunched game quits at once";
    }

    // The topmost with exactly that caption, since a question may hold its answer's words.
    const engine::Node* buttonOf(const std::string& caption) const {
        const auto nodes = m_game.shownNodes();
        const auto found = std::ranges::find(nodes | std::views::reverse, caption, &engine::Node::getCaption);
        return found == nodes.rend() ? nullptr : *found;
    }

    // A picture or a text shown on the layers of pages and dialogs.
    bool isAnythingOpenOverTheTable() const {
        std::set<const engine::Node*> layers;
        for (const LAYER layer : {LAYER::Pages, LAYER::Dialogs, LAYER::OverDialogs})
            layers.insert(AppView::getInstance()->getLayer(layer));
        return std::ranges::any_of(m_game.shownNodes(), [&](const engine::Node* node) {
            if (node->getCaption().empty()) return false;
            for (const engine::Node* up = node->getParent(); up; up = up->getParent()) {
                if (layers.contains(up)) return true;
            }
            return false;
        });
    }

    // In the hall, and not on the way out of it: the hall may go on to the room list by itself.
    static bool isAtRest() { return currentScene() == SCENE::Hall && !isWaiting(); }

    // Yes to any question of leaving; in a downloaded game with nothing over it, its own way out; or else back, until
    // the hall shows.
    bool goHome() {
        for (int press = 0; press < kMostBackPresses && !isAtRest(); ++press) {
            const auto way = std::ranges::find_if(kWaysOut, [&](const std::string& way) { return buttonOf(way); });
            if (way != kWaysOut.end()) {
                note("tap \"" + *way + "\", on the way home");
                m_game.tap(buttonOf(*way));
            } else if (currentScene() == SCENE::AttachedGame && !isAnythingOpenOverTheTable() &&
                       buttonOf(kGamesWayOut)) {
                note(engine::format("tap \"%s\", on the way home", kGamesWayOut));
                m_game.tap(buttonOf(kGamesWayOut));
            } else {
                note("back, on the way home");
                m_game.back();
            }
            m_game.wait(1);
        }
        if (isAtRest()) return true;
        ADD_FAILURE() << "no way back to the hall; waiting " << isWaiting() << "\n"
                      << lastInputs() << "on screen:\n"
                      << m_game.dump();
        return false;
    }

    void follow(const QYINNERLINK& link) {
        note(engine::format("follow the link %d/%d", static_cast<int>(link.type), link.fst_level));
        dispatchEvent(EVT_INNER_LINK, link);
        m_game.wait(2);
    }

    void visitSomewhere() {
        if (!m_haunt.empty()) return tapInTurn(m_haunt);
        const int roll = m_hasServer ? between(0, 2) : 0;
        if (roll == 1) return follow(anyOf(kLinks));
        if (roll == 2) {
            const Journey& journey = anyOf(kJourneys);
            follow(journey.link);
            return tapInTurn(journey.taps);
        }
        tapInTurn(anyOf(kRoutes));
    }

    // As far as the buttons show.
    void tapInTurn(const std::vector<std::string>& captions) {
        for (const std::string& caption : captions) {
            for (int second = 0; second < 4 && !m_game.sees(caption); ++second) m_game.wait(1);
            if (!m_game.sees(caption)) return;
            note("tap \"" + caption + "\", on the way somewhere");
            m_game.tap(caption);
            m_game.wait(1);
        }
    }

    Driver& m_game;
    const std::uint64_t m_seed;
    const bool m_hasServer;
    std::vector<std::string> m_haunt;
    int m_inputsBetweenVisits = kInputsBetweenVisits;
    std::mt19937_64 m_random;
    std::deque<std::string> m_last;
    std::set<SCENE> m_seen;
    std::map<SCENE, int> m_inputsIn;
    int m_inputsOverTheTable = 0;
    int m_launches = 0;
    int m_typed = 0;
};

std::string namesOf(const std::set<SCENE>& scenes) {
    std::string names;
    for (const SCENE scene : scenes) names += " " + std::to_string(static_cast<int>(scene));
    return names;
}

// A short run goes where its seed leads it; one of this many inputs everywhere.
constexpr int kInputsThatGoEverywhere = 40'000;

// A run from the hall, reported: the scenes it went to, if it played inputs enough to go everywhere.
std::optional<std::set<SCENE>> playFromTheHall(Driver& game, std::uint64_t seed, bool hasServer) {
    game.enterHall();
    Monkey monkey(game, seed, hasServer);
    int inputs = 0;
    {
        SeededRounds rounds("inputs", {.usually = 2500, .soakingAtLeast = 2500});
        monkey.play(rounds);
        inputs = rounds.played();
    }
    std::printf("scenes seen:%s; launched again %d times; typed %d times\n", namesOf(monkey.scenesSeen()).c_str(),
                monkey.launches(), monkey.typed());
    if (inputs < kInputsThatGoEverywhere) return std::nullopt;
    return monkey.scenesSeen();
}

TEST(Monkey, PlaysAgainstTheSandboxAndAlwaysFindsTheHall) {
    Driver game{{.server = Driver::Server::Sandbox}};
    using enum SCENE;
    if (const auto seen = playFromTheHall(game, 7, true)) {
        EXPECT_THAT(*seen, testing::IsSupersetOf({Hall, Room, Game, Offline, OfflineGame, Privy, PrivyGame, Competition,
                                                  CompetitionGame}));
    }
}

// At a matched table and around it: the hand, the table's menus, its dialogs and pages, the way out of it and the hall
// it leads to. Its worth is in the frames it checks, so it runs with them checked (or under --soak) only.
TEST(Monkey, PlaysAtAnOnlineTableAndAlwaysFindsTheHall) {
    if (!std::getenv("ZOZI_CHECK_FRAMES") && !std::getenv("ZOZI_SOAK")) GTEST_SKIP() << "run with its frames checked";
    Driver game{{.server = Driver::Server::Sandbox}};
    game.enterHall();
    Monkey monkey(game, 5, {"changsha/button/btn_cs_online.png", "开始游戏"}, 150);
    {
        SeededRounds inputs("inputs", {.usually = 400, .soakingAtLeast = 1500, .soakingCheckedAtLeast = 400});
        monkey.play(inputs);
    }
    const int frames = game.frameCheck() ? game.frameCheck()->frames() : 0;
    std::printf("scenes seen:%s; %d inputs at the table, %d of them over a dialog or page; %d frames checked\n",
                namesOf(monkey.scenesSeen()).c_str(), monkey.inputsIn(SCENE::Game), monkey.inputsOverTheTable(),
                frames);
    EXPECT_GT(monkey.inputsIn(SCENE::Game), 100);
    EXPECT_GT(monkey.inputsOverTheTable(), 10);
}

TEST(Monkey, PlaysWithoutAServerAndAlwaysFindsTheHall) {
    Driver game;
    using enum SCENE;
    if (const auto seen = playFromTheHall(game, 11, false)) {
        EXPECT_THAT(*seen, testing::IsSupersetOf({Hall, Offline, OfflineGame}));
    }
}

}  // namespace
