/*
 * Reads the shop's offers, buys from them, lists the props a player holds, and resets escapes and
 * score. Each WebManager method sends a command alias that names the path, the result type and the
 * reader for the reply. Bought and held props both become QYPROPINFO, but their replies use
 * different keys, so each has its own reader that picks the fields by the prop's type.
 */
#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/ShopResults.h"

namespace {

QYSHOPITEMINFO readShopItem(const JsonReader& from) {
    return {.type = from("type"),
            .id = from("id"),
            .name = from("name"),
            .desc = from("desc"),
            .cuxiao = from("cuxiao"),
            .icon = from("icon"),
            .style = from("style"),
            .cost = from("cost"),
            .zhekou = from("zhekou"),
            .buypropid = from("buypropid")};
}

void readShop(ShopConfigResult& result, const JsonReader& from) {
    result.type = from("type");
    result.content = from.list("content", readShopItem);
    // Offers for these two props are dropped before the callback sees the list, so it can be
    // shorter than what the server sent. The test uses the id of the prop being sold, not the id
    // of the shop item; the rest keep their order.
    std::erase_if(result.content, [](const QYSHOPITEMINFO& item) {
        return item.buypropid == PropId::ReliveCard || item.buypropid == kUnlistedProp;
    });
}

// The type decides which fields are read: counted props and tickets have amounts, timed props have
// times. With "numleft" 12 and "propnum" 5, num becomes 12 and addNum 5. For another type only the
// id and type are set, so a new type needs its own branch.
QYPROPINFO readBoughtProp(const JsonReader& from) {
    QYPROPINFO prop{.id = from("propid"), .type = from("type")};
    if (prop.type == PropType::Counted || prop.type == PropType::Ticket) {
        prop.num = from("numleft");
        prop.addNum = from("propnum");
    } else if (prop.type == PropType::Timed) {
        prop.timeLeft = from("timeleft");
        prop.addTime = from("time");
    }
    return prop;
}

void readPurchase(PropBuyResult& result, const JsonReader& from) {
    result.props = from.list("props", readBoughtProp);
    result.totalcoin = from("totalcoin");
    result.coin = from("coin");
}

// A ticket is read afresh by readTicket, which also takes its icon, name and text; the record
// begun above is dropped. The key for a timed prop is "time_left" here but "timeleft" in a
// purchase reply.
QYPROPINFO readHeldProp(const JsonReader& from) {
    QYPROPINFO prop{.id = from("id"), .type = from("type")};
    if (prop.type == PropType::Ticket) return readTicket(from, "endtime");
    if (prop.type == PropType::Counted) prop.num = from("num");
    if (prop.type == PropType::Timed) prop.timeLeft = from("time_left");
    return prop;
}

void readBag(GetPropsResult& result, const JsonReader& from) {
    result.props = from.list("props", readHeldProp);
}

void readCharms(CharmConfigResult& result, const JsonReader& from) {
    for (const JsonReader& entry : from["charmlist"].elements()) {
        // emplace passes its arguments on in their own types, so both values are converted to int
        // first. The entry links a prop's id to the charm it brings.
        result.charms.emplace(int{entry("propid")}, int{entry("arrivecharm")});
    }
}

void readEscapes(EscapeResult& result, const JsonReader& from) {
    result.escape = from("escape");
}

void readScore(ScoreClearResult& result, const JsonReader& from) {
    result.score = from("score");
}

using ShopConfigCommand = Get<"/shop/config", ShopConfigResult, readShop>;
using PropBuyCommand = Spend<"/shop/buy", PropBuyResult, readPurchase>;
using GetPropsCommand = Get<"/package/info", GetPropsResult, readBag>;
using CharmConfigCommand = Get<"/charm/config", CharmConfigResult, readCharms>;
using EscapeClearCommand = Spend<"/lobby/reset/escape", EscapeResult, readEscapes>;
using ScoreClearCommand = Spend<"/lobby/reset/score", ScoreClearResult, readScore>;

}  // namespace

bool WebManager::doGetShopConfig(int type, WebCallback<ShopConfigResult> callback) {
    return send<ShopConfigCommand>(std::move(callback), {{"type", type}});
}

// `productId` names the offer and `num` how many to buy. The props in the result carry both the
// new amount and what was added, so the caller need not work out either.
bool WebManager::doPropBuy(const std::string& productId, int num, WebCallback<PropBuyResult> callback) {
    return send<PropBuyCommand>(std::move(callback), {{"productid", productId}, {"num", num}});
}

bool WebManager::doGetPropsInfo(WebCallback<GetPropsResult> callback) {
    return send<GetPropsCommand>(std::move(callback), {});
}

bool WebManager::doGetCharmConfig(WebCallback<CharmConfigResult> callback) {
    return send<CharmConfigCommand>(std::move(callback), {});
}

// Sends no fields; the new escape count comes from the reply. Like the score reset below, it is
// declared with Spend, as a purchase is.
bool WebManager::doEscapeClear(WebCallback<EscapeResult> callback) {
    return send<EscapeClearCommand>(std::move(callback), {});
}

bool WebManager::doScoreClear(WebCallback<ScoreClearResult> callback) {
    return send<ScoreClearCommand>(std::move(callback), {});
}
