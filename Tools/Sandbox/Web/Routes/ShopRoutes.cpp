#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr int kCountedProp = 1;
constexpr int kDelivered = 5;
constexpr int64_t kMostPerPurchase = 9999;

enum FirstPurchase { kOffered = 1, kTaken = 2, kGrantedNow = 3 };

Json bag(Call& call) {
    Json props = Json::array();
    for (const auto& [id, held] : call.me().props) {
        if (held > 0) props.push({{"id", id}, {"type", kCountedProp}, {"num", held}});
    }
    return {{"props", props}};
}

Json buyProp(Call& call) {
    const Json shelf = replyFile("shop")["content"];
    const Json* item = shelf.find("id", call.text("productid"));
    const int64_t amount = call.number("num");
    if (!item || amount < 1 || amount > kMostPerPurchase) return refusal("该商品无法购买");
    Player& me = call.me();
    const int64_t price = (*item)["cost"].number() * amount;
    if (!me.take(prop::kCoins, price)) return refusal("您的蓝橙币不足");

    const int id = (*item)["buypropid"].integer();
    me.give(id, amount);
    const Json bought{{"propid", id}, {"type", kCountedProp}, {"propnum", amount}, {"numleft", me.count(id)}};
    return {{"totalcoin", me.coin}, {"coin", price}, {"props", Json::array({bought})}};
}

Json clearEscapes(Call& call) {
    if (!call.me().take(prop::kEscapeCard, 1)) return refusal("您没有逃跑清零擦");
    return {{"escape", call.me().escapes = 0}};
}

Json clearScore(Call& call) {
    if (!call.me().take(prop::kScoreCard, 1)) return refusal("您没有负分清零擦");
    return {{"score", call.me().score = 0}};
}

// No payment service reports to the sandbox, so an order counts as paid from the start.
std::optional<std::string> placeOrder(Call& call) {
    const std::string product = call.text("productid");
    if (!replyFile("packs").has(product)) return std::nullopt;
    Json& notes = call.me().notes;
    const std::string id = "P" + std::to_string(call.me().id) + "-" + (notes["ordersPlaced"] += 1).dump();
    notes["openOrders"].push({{"orderid", id}, {"product", product}});
    return id;
}

Json alipayOrder(Call& call) {
    const auto id = placeOrder(call);
    if (!id) return refusal("该商品无法购买");
    return {{"orderinfo", "order=" + *id + "&product=" + call.text("productid")}, {"sign", sha256(*id)}};
}

Json weChatOrder(Call& call) {
    const auto id = placeOrder(call);
    if (!id) return refusal("该商品无法购买");
    return {{"partnerid", "sandbox"}, {"noncestr", "n" + *id},         {"package", "sandbox"},
            {"prepayid", *id},        {"timestamp", call.world.now()}, {"sign", sha256(*id)}};
}

// Each order is listed once.
Json deliver(Call& call) {
    const Json packs = replyFile("packs");
    Player& me = call.me();
    const Json open = std::exchange(me.notes["openOrders"], Json::array());
    Json orders = Json::array();
    for (const Json& order : open.items()) {
        const Json& pack = packs[order["product"].text()];
        me.give(pack["propid"].integer(), pack["num"].number());
        me.notes["yuanPaid"] += pack["yuan"].number();
        orders.push({{"orderid", order["orderid"]}, {"status", kDelivered}});
    }
    return {{"orders", orders}};
}

// The client adds the gift's beans itself, so the grant is reported once.
Json checkFirstPurchase(Call& call) {
    Player& me = call.me();
    if (me.notes["yuanPaid"].number() == 0) return {{"status", int{kOffered}}};
    if (std::exchange(me.notes["firstPurchaseTaken"], true).flag()) return {{"status", int{kTaken}}};
    const Json gift = replyFile("first-purchase")["reward"];
    grant(me, gift);
    return {{"status", int{kGrantedNow}}, {"rewarddata", gift}};
}

}  // namespace

void addShopRoutes(Routes& routes) {
    routes.get("/package/info", bag);
    routes.get("/charm/config", fixedReply("charm"));
    routes.get("/shop/config", fixedReply("shop"));
    routes.post("/shop/buy", buyProp);
    routes.post("/lobby/reset/escape", clearEscapes);
    routes.post("/lobby/reset/score", clearScore);
    routes.get("/pay/alipay/getorder", alipayOrder);
    routes.get("/pay/wechat/getorder", weChatOrder);
    routes.post("/pay/purchase_deliver", deliver);
    routes.get("/firstcharge/check", checkFirstPurchase);
    routes.get("/firstcharge/info", fixedReply("first-purchase"));
    routes.post("/firstcharge/bankrupt/check", fixedReply("broke-offer"));
}

}  // namespace sandbox
