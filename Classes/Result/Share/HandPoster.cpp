/*
 * Composes the two posters of a finished hand. The hand, the score and the player are read from
 * the global models, not from the subject node, so those models must still hold the finished hand
 * when a poster is made. Both entry functions fill the empty picture step by step: background,
 * badge, tiles, player, a line of text and the QR code. gameResultView() chooses its colours by
 * the win and adds a logo; twoPlayerResultView() is always red and shows a slogan in place of the
 * score.
 */
#include "Account/Model/RemoteModel.h"
#include "App/Config/PlayTypes.h"
#include "App/Config/RobotNames.h"
#include "App/Model/UserModel.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Result/Common/ResultParts.h"
#include "Result/Share/SharePictures.h"

namespace share {

namespace {

constexpr auto kCaptionFont = "fonts/common_fnt_7.fnt";

// The rarer the win, the grander the poster.
struct PosterLook {
    const char* background;
    const char* praise;
    const char* badge;
};
constexpr PosterLook kGreen{"bg/bg_share_green.jpg", "txt/txt_success_level1.png", "bg/bg_play_type_green.png"};
constexpr PosterLook kBlue{"bg/bg_share_blue.jpg", "txt/txt_success_level2.png", "bg/bg_play_type_blue.png"};
constexpr PosterLook kPurple{"bg/bg_share_purple.jpg", "txt/txt_success_level3.png", "bg/bg_play_type_purple.png"};
constexpr PosterLook kRed{"bg/bg_share_red.jpg", "txt/txt_success_level4.png", "bg/bg_play_type_red.png"};

// The way of winning is tested first, so a heavenly or earthly win is red whatever its pattern.
// The ranges rely on the order in which HU_TYPE declares its values: a pattern inserted between
// two bounds takes on their colour. The result refers to one of the constants above and stays
// valid.
const PosterLook& lookOf(WIN_TYPE winType, HU_TYPE pattern) {
    using enum HU_TYPE;
    if (winType == WIN_TYPE::Heavenly || winType == WIN_TYPE::Earthly) return kRed;
    if (pattern >= OneSuit && pattern <= OneSuitDragonSevenPairs) return kPurple;
    return (pattern >= AllPongs && pattern <= DragonSevenPairs) || pattern == WideWait ? kBlue : kGreen;
}

void addBackground(Node& picture, const PosterLook& look) {
    // The larger scale covers the picture where the smaller could leave a bare strip. With scaleX
    // 1.2 and scaleY 1 the image is enlarged 1.2 times both ways and spills over vertically.
    picture.add(sprite(look.background),
                {.at = picture.getCenter(), .scale = std::max(WindowUtil::scaleX, WindowUtil::scaleY)});
    const auto praise = sprite(look.praise);
    // The praise is made 55% as high as the picture, whatever the size of its image. In a picture
    // 720 high, an image of 300 is scaled by 1.32 to 396.
    picture.add(praise, {.at = {0, picture.getHeight()},
                         .anchor = Anchor::TopLeft,
                         .scale = 0.55f * picture.getHeight() / praise->getHeight()});
}

// `top` is the height of the badge's upper edge, since the badge is anchored there.
void addBadge(Node& picture, const PosterLook& look, float top) {
    const auto& online = model<OnlineModel>();
    auto* badge =
        picture.add(sprite(look.badge),
                    {.at = {picture.getWidth() - 15, top}, .anchor = Anchor::TopRight, .scale = WindowUtil::scaleFit});
    badge->add(label(online.getDuelMatch() ? "生死局" : config::getPlayTypeName(online.getPlayType()), 32),
               {.at = badge->getCenter()});
}

// The pongs, the kongs, the chows, and the hand with its winning tile.
std::vector<std::vector<int>> myTileGroups() {
    const auto& game = model<GameModel>();
    const int seat = model<TableModel>().getMyRealSeat();
    std::vector<std::vector<int>> groups;
    // The list is taken by value, so sorting it does not touch the caller's. Each id grows into a
    // whole set: {7, 2} with 3 copies gives {2, 2, 2} and {7, 7, 7}.
    const auto addSets = [&groups](std::vector<int> tiles, int copies) {
        std::ranges::sort(tiles);
        for (const int tile : tiles) groups.emplace_back(copies, tile);
    };
    addSets(game.getPongTiles(seat), 3);
    addSets(game.getKongTiles(seat), 4);
    std::ranges::copy(game.getChowTiles(seat), std::back_inserter(groups));
    groups.push_back(game.getHandTiles(seat).tiles);
    // The winning tile joins the last group, so the hand must have been pushed just before. It
    // stays at the end, apart from the order of the hand.
    if (game.getHuTile() != kNoTile) groups.back().push_back(game.getHuTile());
    return groups;
}

void addTiles(Node& picture) {
    const auto row = make<Node>();
    float x = 0;
    for (const auto& group : myTileGroups()) {
        // The space goes between groups only. Groups 100 and 50 wide make a row of 100 + 8 + 50 =
        // 158.
        if (x > 0) x += 8;
        x += row->add(result::playedTiles(group), {.at = {x, 0}})->getWidth();
    }
    // Without tiles there is nothing to show, and the scale below would divide by zero.
    if (x <= 0) return;

    const float sy = WindowUtil::scaleY;
    // The row needs an explicit size for its bottom right anchor to work. Its scale then fits any
    // hand to the same width: in a picture 1280 wide with scaleY 1, a row of 900 is scaled by 1.2
    // to 1080 and reaches from 10 to 1090.
    row->setSize({x, 45});
    picture.add(row, {.at = {picture.getWidth() - 190 * sy, 120 * sy},
                      .anchor = Anchor::BottomRight,
                      .scale = (picture.getWidth() - 200 * sy) / x});
}

void addPlayer(Node& picture) {
    const float sy = WindowUtil::scaleY;
    const float fit = WindowUtil::scaleFit;
    const bool offline = model<RemoteModel>().getIsOffline();
    const auto frame = framedHead(offline);
    picture.add(frame, {.at = {10 * WindowUtil::scaleX, 10 * sy},
                        .anchor = Anchor::BottomLeft,
                        .scale = 85 * sy / frame->getHeight()});
    // Read after the frame has been placed and scaled, so the box is in the picture's coordinates
    // and the texts can line up with it.
    const Rect head = frame->getBoundingBox();
    if (offline) {
        picture.add(label(config::getOfflineNick(0), 30),
                    {.at = {head.right(), head.center().y}, .anchor = Anchor::Left, .scale = fit});
        return;
    }

    auto* icon = picture.add(sprite("icon/icon_money.png"),
                             {.at = {head.right(), 12 * sy}, .anchor = Anchor::BottomLeft, .scale = fit});
    icon->add(label(result::signedText(model<GameModel>().getMyResultData().money_change), 30, Palette::Gold),
              {.at = {icon->getWidth() + 5, icon->getHeight() / 2}, .anchor = Anchor::Left});
    picture.add(
        label(model<UserModel>().getMyDisplayedInfo().nickName, 30),
        {.at = {icon->getX(), icon->getBoundingBox().top() + 5 * sy}, .anchor = Anchor::BottomLeft, .scale = fit});
}

// `x` is a distance from the middle of the picture in design units, negative to the left.
Vec2 onCaptionLine(const Node& picture, float x) {
    return {picture.getWidth() / 2 + x * WindowUtil::scaleX, 50 * WindowUtil::scaleY};
}

void addSlogan(Node& picture, const std::string& text) {
    picture.add(bitmapLabel(text, kCaptionFont),
                {.at = onCaptionLine(picture, 50), .scale = 1.5f * WindowUtil::scaleFit});
}

std::string winName(WIN_TYPE winType, int pattern) {
    if (winType == WIN_TYPE::Heavenly) return "天胡";
    return winType == WIN_TYPE::Earthly ? "地胡" : config::getHuTypeName(pattern, model<OnlineModel>().getPlayType());
}

void addScore(Node& picture, const std::string& name, int score) {
    picture.add(bitmapLabel(name, result::kGainFont),
                {.at = onCaptionLine(picture, -10), .anchor = Anchor::Right, .scale = 1.2f * WindowUtil::scaleFit});
    // Each piece starts at the right edge of the one before, so a longer number grows to the
    // right. Sign and digits are separate pieces: -12 becomes "-" and "12", and 0 is shown as
    // "+0".
    const auto put = [&picture](const std::string& text, Vec2 at) {
        return picture.add(bitmapLabel(text, kCaptionFont),
                           {.at = at, .anchor = Anchor::Left, .scale = 1.4f * WindowUtil::scaleFit});
    };
    const auto* title = put("总番", onCaptionLine(picture, 10));
    const auto* sign = put(score < 0 ? "-" : "+", result::rightOf(title) + Vec2{0, 3});
    put(std::to_string(std::abs(score)), result::rightOf(sign) - Vec2{0, 3 * WindowUtil::scaleY});
}

}  // namespace

void gameResultView(Node& picture, const Node&) {
    const auto& game = model<GameModel>();
    const PosterLook& look = lookOf(game.getWinType(), HU_TYPE{game.getMyHuType()});
    addBackground(picture, look);
    // The logo has to be placed before the badge, which hangs from its lower edge.
    const auto* logo =
        picture.add(sprite("logo/logo_app.png"), {.at = {picture.getWidth() - 15, picture.getHeight() - 10},
                                                  .anchor = Anchor::TopRight,
                                                  .scale = WindowUtil::scaleFit});
    addBadge(picture, look, logo->getBoundingBox().y);
    addTiles(picture);
    addPlayer(picture);
    if (model<OnlineModel>().getDuelMatch()) {
        addSlogan(picture, "高处不胜寒，谁能与我生死一战！");
    } else {
        addScore(picture, winName(game.getWinType(), game.getMyHuType()), game.getMyResultData().total_score);
    }
    addQRCode(picture, 170);
}

void twoPlayerResultView(Node& picture, const Node&) {
    addBackground(picture, kRed);
    addBadge(picture, kRed, picture.getHeight() - 120);
    addTiles(picture);
    addPlayer(picture);
    addSlogan(picture, "高处不胜寒，谁能与我一战！");
    addQRCode(picture, 170);
}

}  // namespace share
