/*
 * Draws one seat's row from left to right: background, player, icons, a line of text above the
 * tiles, the tiles with their melds, and the score. The constructor runs each step once and
 * nothing is updated later. The seat's figures come from m_rank and what concerns the whole hand
 * from m_hand, while the wording is left to the functions in ScoreTexts. Most positions add
 * m_shift, which depends on whether the game is online, and the two-player rules change several
 * details along the way.
 */
#include "Result/Detail/ResultPanel.h"

#include "App/Util/NumberText.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Result/Common/ResultParts.h"
#include "Result/Detail/DetailLayout.h"
#include "Result/Detail/ScoreTexts.h"
#include "UI/Tiles/MeldViews.h"
#include "UI/Widgets/Avatar.h"
#include "UI/Widgets/Nickname.h"

namespace {

constexpr float kTilesX = 437;
constexpr float kTileScale = 0.85f;
constexpr float kMeldStep = 104;
// The largest sum written out in full under the two-player rules: 9,999,999 keeps its digits,
// while 10,000,000 goes through getCalculateMoney.
constexpr Money kLargestPlainMoney = 9'999'999;

// The colours follow the player's own result, not that of the row's seat, so all rows of a hand
// match. A draw shares the look of a win.
const char* backgroundOf(const ResultVO& hand, bool isOwnRow) {
    if (hand.isOwnWin() || hand.getResultType() == RESULT_TYPE::Draw) {
        return isOwnRow ? "bg/bg_result_succeed_my.png" : "bg/bg_result_succeed_other.png";
    }
    return isOwnRow ? "bg/bg_result_failed_my.png" : "bg/bg_result_failed_other.png";
}

// A type without an icon, such as a plain win on a discard, gives an empty path.
const char* winnerIcon(WIN_TYPE type) {
    switch (type) {
        case WIN_TYPE::HotShot: return "icon/icon_result_kong_gun.png";
        case WIN_TYPE::RobbedKong: return "icon/icon_result_kong_grab.png";
        case WIN_TYPE::AfterKong: return "icon/icon_result_kong_open.png";
        case WIN_TYPE::Heavenly: return "icon/icon_result_natural.png";
        case WIN_TYPE::SelfDrawn: return "icon/icon_result_grab.png";
        case WIN_TYPE::Earthly: return "icon/icon_result_landhu.png";
        default: return "";
    }
}

}  // namespace

// m_rank is reached through m_hand, so m_hand has to be declared first in the class. The parameter
// has already been moved from when m_rank is bound and can't be used for it.
ResultPanel::ResultPanel(bool online, int index, RefPtr<ResultVO> hand, PLAY_TYPE playType)
    : m_hand(std::move(hand)),
      m_rank(*m_hand->getResultRanks().at(index)),
      m_playType(playType),
      m_shift(DetailLayout::shift(online)) {
    add(nineSlice(backgroundOf(*m_hand, index == 0),
                  Size{DetailLayout::kBoard.width, detailLayoutOf(playType).rowHeight}),
        {.anchor = Anchor::Left});
    initUserInfo(online);
    initChickIcon();
    initDescribe();
    initHandTiles();
    // The win type and the firer are consulted only for a hand that somebody won.
    if (m_hand->getResultType() == RESULT_TYPE::Win) initWinTypeIcon();
    initScore(online);
}

void ResultPanel::initUserInfo(bool online) {
    const QYDISPLAYEDINFO& player = m_rank.getPlayerInfo();
    const float x = 213 + m_shift;
    auto* head = add(make<Head>(), {.at = {153 + m_shift, 0}});
    const auto name =
        isTwoPlayer() ? RefPtr<Node>{make<Nickname>(player.nickName, 22)} : RefPtr<Node>{label(player.nickName, 22)};
    add(name, {.at = {x, online ? 17 : 0}, .anchor = Anchor::Left});
    // Offline there is no money line, which is why the name sits at the middle of the row instead
    // of at 17.
    if (!online) return head->updateLocalFace(player.faceUrl);

    head->updateAvatar(player.avatar, player.faceUrl);
    const bool usesUnits = isTwoPlayer() && player.money > kLargestPlainMoney;
    add(sprite("icon/icon_money_small.png"), {.at = {x, -17}, .anchor = Anchor::Left});
    add(label(usesUnits ? util::getCalculateMoney(player.money) : std::to_string(player.money), 20, Palette::Gold),
        {.at = {x + 40, -17}, .anchor = Anchor::Left});
}

void ResultPanel::initChickIcon() {
    const float x = 80 + m_shift;
    if (m_hand->getBankSeat() == m_rank.getRealSeat()) add(sprite("icon/icon_bank.png"), {.at = {x, 21}});
    if (m_rank.getChickCharge()) add(sprite("icon/icon_charge.png"), {.at = {x, -21}});
    if (m_rank.getChickDuty()) add(sprite("icon/icon_duty.png"), {.at = {x, -21}});
}

// The note on the chicks starts where the first text ends, so that text must be added and measured
// before it.
void ResultPanel::initDescribe() {
    const auto* text = add(label(result::getScoreDescribe(*m_hand, m_rank, m_playType), 20, Palette::Gold),
                           {.at = {436 + m_shift / 2, 33}, .anchor = Anchor::Left});
    add(label(result::getMinusChick(*m_hand, m_rank), 20, {42, 217, 255}),
        {.at = result::rightOf(text), .anchor = Anchor::Left});
}

// `next` is the running position: it starts 8 past the hand tiles and moves by kMeldStep for each
// meld, whatever the meld's real width. With one chow and two pongs it ends 312 further right, and
// the winning tile goes there.
void ResultPanel::initHandTiles() {
    const auto put = [this](const RefPtr<Node>& tiles, Vec2 at) {
        return add(tiles, {.at = at, .anchor = Anchor::Left, .scale = kTileScale});
    };
    Vec2 next = result::rightOf(put(result::playedTiles(m_rank.getHandTiles()), {kTilesX + m_shift / 2, -14}), 8);
    const auto putMeld = [&](const RefPtr<Node>& meld, float lift = 0) {
        put(meld, next + Vec2{0, lift});
        next.x += kMeldStep;
    };

    // Melds lie as they do across the table, where their tiles are as small as played ones.
    for (const auto& chow : m_rank.getChowTiles()) {
        putMeld(make<TileChow>(QYTILEPLAY{.seat = SEAT::Opposite, .pattern = TILE_PATTERN::Chow, .chowTiles = chow}));
    }
    for (const int tile : game::sorted(m_rank.getPongTiles()))
        putMeld(make<TilePong>(QYTILEPLAY{SEAT::Opposite, tile, TILE_PATTERN::Pong}));
    auto kongs = m_rank.getKongCells();
    // getKongCells returns a fresh vector, so sorting it leaves the rank's own order untouched.
    if (isTwoPlayer()) std::ranges::sort(kongs, {}, &QYKONGCELL::tile);
    for (const auto& [kind, tile] : kongs) {
        putMeld(make<TileKong>(
                    QYTILEPLAY{SEAT::Opposite, tile, TILE_PATTERN::Kong, isTwoPlayer() ? KONG_TYPE::None : kind}),
                5);
    }

    // The winning tile stands apart, after the melds, and only in a winner's row. A Heavenly win
    // shows none.
    if (m_hand->getResultType() != RESULT_TYPE::Win || !m_rank.hasWon() || m_hand->getWinType() == WIN_TYPE::Heavenly)
        return;
    auto* winning = put(result::playedTiles({m_hand->getHuTile()}), next);
    winning->add(sprite("icon/icon_result_hu.png"),
                 {.at = {winning->getWidth(), winning->getHeight() + 3}, .anchor = Anchor::TopRight});
}

// A declared ready hand takes precedence over the way of winning, but never counts under the
// two-player rules. A loser who had declared gets the kill icon when he fired or the win was
// self-drawn, and nothing when another seat fired. Without a declaration only the firer is marked.
// A two-player winner has an icon only for a self-drawn win.
std::string ResultPanel::winTypeIcon() const {
    const bool isSelfDrawn = m_hand->getWinType() == WIN_TYPE::SelfDrawn;
    const bool isFirer = m_hand->getFirerSeat() == m_rank.getRealSeat();
    const bool hasDeclared = m_rank.getHandReady() && !isTwoPlayer();
    if (m_rank.hasWon()) {
        if (hasDeclared) return "icon/icon_result_hand_ready.png";
        return isSelfDrawn || !isTwoPlayer() ? winnerIcon(m_hand->getWinType()) : "";
    }
    if (hasDeclared) return isFirer || isSelfDrawn ? "icon/icon_result_kill_ready.png" : "";
    return isFirer ? "icon/icon_result_fire.png" : "";
}

void ResultPanel::initWinTypeIcon() {
    const auto icon = sprite(winTypeIcon());
    // Puts the icon's right edge 6 before the tiles: a width of 40 gives a centre of 411 and an
    // edge at 431, against tiles at 437.
    const float x = isTwoPlayer() ? 414 : kTilesX - icon->getWidth() / 2 - 6;
    add(icon, {.at = {x + m_shift / 2, 43}, .anchor = Anchor::Top});
}

void ResultPanel::initScore(bool online) {
    const float fontSize = detailLayoutOf(m_playType).scoreFontSize;
    // Zero counts as a gain here. The sign of the score also colours the money figure below.
    const Color color = m_rank.getTotalScore() < 0 ? Colors::White : Palette::Gold;
    add(label(result::signedText(m_rank.getTotalScore()), fontSize, color),
        {.at = {DetailLayout::kScoreX + m_shift, 0}});
    if (!online) return;

    add(label(result::signedText(m_rank.getMoneyChg()), fontSize, color), {.at = {DetailLayout::kMoneyX, 0}});
    if (m_rank.getBust()) add(result::brokeStamp(), {.at = {DetailLayout::kMoneyX + 60, 0}});
}
