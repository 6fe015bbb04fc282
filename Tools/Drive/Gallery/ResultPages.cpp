/*
 * Shows the result and share screens over a table cloth, fed with sample hands instead of a played
 * game. The general page function seats the sample players, lays the cloth, builds the screen and
 * makes any taps. changSha, brief, detail and framedShare wrap it for one kind of screen and add
 * their own prefix to the name. Screens are passed as functions, so they are built when the page
 * opens, after the players are seated.
 */
#include "Result/Brief/ResultBriefLayer.h"
#include "Result/ChangSha/CSResultLayer.h"
#include "Result/Detail/ResultLayer.h"
#include "Result/Series/ContinueResultLayer.h"
#include "Result/Share/ShareLayer.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Drive/ResultSamples.h"
#include "UI/Overlays/ShownWhenDecoded.h"

namespace {

using enum PLAY_TYPE;
using enum SocialPlatform;

// A screen over the table's cloth, after the given taps.
GalleryPage page(const std::string& name, PLAY_TYPE playType, const std::function<RefPtr<Node>()>& screen,
                 const std::vector<std::string>& taps = {}) {
    const auto open = [=](Driver& game) {
        // Comes before screen() is called, because the result layers are built for the seated
        // players.
        samples::sitDown(playType);
        // The cloth stands for the table, which shows once its pictures are in.
        LayersShownWhenDecoded table;
        table.begin();
        appView->getLayer(LAYER::Main)
            ->add(sprite("bg/bg_table_green.png"), {.at = windowSize().center()})
            ->setScale(WindowUtil::scaleX, WindowUtil::scaleY);
        table.end({appView->getLayer(LAYER::Main)});
        // The taps follow directly, so the captions must belong to the screen added here. The wait
        // at the end lets the last of them take effect.
        appView->addTo(LAYER::Results, screen());
        for (const auto& caption : taps) game.tap(caption);
        game.wait(1.5);
    };
    return {"result-" + name, open, GalleryPage::Start::EmptyScene};
}

GalleryPage changSha(const std::string& name, bool online, const QYCSRESULTDATA& hand,
                     const std::vector<std::string>& taps = {}) {
    // The capture copies the hand although the parameter is a reference. That matters because the
    // callers pass temporaries, which are gone by the time the page opens.
    return page(
        "changsha-" + name, ChangSha, [=] { return make<CSResultLayer>(online, hand); }, taps);
}

GalleryPage brief(const std::string& name, PLAY_TYPE playType, const QYRESULTDATA& hand,
                  const std::vector<std::string>& taps = {}) {
    const auto screen = [=] {
        // The third argument is fixed at true, so the offline pages cannot use this helper and
        // call page themselves. duel_relive is read from the hand, so with(...,
        // &QYRESULTDATA::duel_relive) is enough to get the duel form.
        const auto layer = make<ResultBriefLayer>(samples::finish(hand), playType, true, hand.duel_relive);
        layer->setShareRewardDes("分享可得奖励");
        layer->setShareRewardVisible(true);
        layer->setDuelMatchCountTime(10);
        return layer;
    };
    return page("brief-" + name, playType, screen, taps);
}

GalleryPage detail(const std::string& name, PLAY_TYPE playType, bool online, const QYRESULTDATA& hand,
                   const std::vector<std::string>& taps = {}) {
    // The flag on the hand also decides the series progress. detail-paid sets temporary and gets
    // {8, 3}, while detail-win leaves it unset and gets the default progress.
    const auto progress = hand.temporary ? SeriesProgress{8, 3} : SeriesProgress{};
    return page(
        "detail-" + name, playType,
        [=] { return ResultLayer::create(online, samples::finish(hand, {}, progress), playType, 9); }, taps);
}

// The hand is taken by value and returned, so the sample stays as it was. The member pointer lets
// one function set any bool of the struct.
QYRESULTDATA with(QYRESULTDATA hand, bool QYRESULTDATA::*flag) {
    hand.*flag = true;
    return hand;
}

// Exchanges the user ids of the first and last entries and leaves the rest of each entry in place,
// so these two players trade results. The hand must have at least four items.
QYCSRESULTDATA changShaStandOff() {
    QYCSRESULTDATA hand = samples::changShaWin();
    std::swap(hand.items[0].user_id, hand.items[3].user_id);
    return hand;
}

RefPtr<Node> seriesResult() {
    return make<ContinueResultLayer>(samples::series(), samples::players(), RoreDi, true);
}

// ShareLayer is a shared instance that puts itself on show, but page still needs a node for the
// results layer, so an empty one is returned.
RefPtr<Node> picker() {
    ShareLayer::getInstance()->showContentShare({WECHAT_SESSION, WECHAT_TIMELINE, QQ_FRIEND, QQ_ZONE, SINA_WEIBO},
                                                SocialPageCategory::Common, "", "", "");
    return make<Node>();
}

GalleryPage framedShare(const std::string& name, ShareImage kind) {
    return page("share-" + name, RoreDi, [kind] {
        // The same layer serves twice: ShareLayer gets it as the target of the screenshot, and
        // page adds it to the results layer after this function has returned it.
        const auto target = make<Layer>();
        target->add(sprite("bg/bg_result_succeed_logo_small.png"), {.at = target->getCenter()});
        ShareLayer::getInstance()->showScreenshotShare({WECHAT_TIMELINE, QQ_ZONE}, kind, target, {});
        return target;
    });
}

// The sample hands passed as arguments are made while this table is built, at static
// initialisation, so those functions must not depend on models or on globals of other files.
// samples::finish, in contrast, runs when a page opens.
const GalleryPages pages{
    changSha("win", true, samples::changShaWin()),
    changSha("loss", true, samples::changShaLoss(), {"btn_cs_result_arrow"}),
    changSha("offline", false, changShaStandOff()),
    changSha("no-winner", true, {.result_type = RESULT_TYPE::NoWinner}),
    changSha("share", true, samples::changShaWin(), {"分享战绩"}),
    brief("win", RoreDi, samples::fourPlayerWin()),
    brief("limit", RoreDi, with(samples::fourPlayerWin(), &QYRESULTDATA::temporary), {"btn_result_limit"}),
    brief("duel-won", RoreDi, with(samples::fourPlayerWin(), &QYRESULTDATA::duel_relive)),
    brief("duel-lost", RoreDi, with(samples::fourPlayerLoss(), &QYRESULTDATA::duel_relive)),
    brief("two-player", TwoPlayer, samples::twoPlayerWin()),
    brief("share", RoreDi, samples::fourPlayerWin(), {"分享战绩"}),
    brief("two-player-share", TwoPlayer, samples::twoPlayerWin(), {"分享战绩"}),
    page("brief-offline", RoreDi,
         [] {
             // Passes Escaped as the reason, so that the lost offline hand is shown as one that
             // was run away from.
             return make<ResultBriefLayer>(samples::finish(samples::fourPlayerLoss(), {ResultVO::Reason::Escaped}),
                                           RoreDi, false, false);
         }),
    page("brief-two-player-offline", TwoPlayer,
         [] { return make<ResultBriefLayer>(samples::finish(samples::twoPlayerWin()), TwoPlayer, false, false); }),
    detail("win", RoreDi, true, samples::fourPlayerWin()),
    detail("help", RoreDi, false, samples::fourPlayerWin(), {"btn_result_help"}),
    detail("paid", RoreDi, true, with(samples::fourPlayerLoss(), &QYRESULTDATA::temporary), {"btn_result_calculater"}),
    detail("two-player", TwoPlayer, true, samples::twoPlayerWin(), {"btn_result_help"}),
    page("series", RoreDi, seriesResult),
    page("share-picker", RoreDi, picker),
    framedShare("invitation", ShareImage::INVITE_VIEW),
    framedShare("tournament", ShareImage::COMPETE_RESULT_VIEW),
};

}  // namespace
