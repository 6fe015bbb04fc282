#include <algorithm>

#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

enum GoodsType { kBeans = 0, kPhoneCredit = 1, kProp = 2, kRealGoods = 5, kPropForBeans = 6 };

constexpr int kProcessing = 2;
constexpr int kArrived = 3;
constexpr int64_t kMostPerExchange = 100000;
constexpr int64_t kRecordsPerPage = 10;

Json goodsList(Player& player) {
    Json list = replyFile("exchange")["ticketlist"];
    for (Json& goods : list.items()) {
        goods["countleft"] += -player.notes["exchanged"][goods["goodsid"].text()].number();
    }
    return list;
}

Json recordOrder(Call& call, const Json& goods, const std::string& name) {
    const int type = goods["type"].integer();
    auto& orders = call.me().notes["exchanges"].items();
    const Json order{{"type", type},
                     {"status", type == kPhoneCredit || type == kRealGoods ? kProcessing : kArrived},
                     {"orderid", "E" + std::to_string(call.me().id) + "-" + std::to_string(orders.size() + 1)},
                     {"freshtime", dateOf(call.world.now()).text},
                     {"name", name},
                     {"content", goods["goodsdesc"]}};
    orders.insert(orders.begin(), order);
    return order;
}

// At a rate ("pricetype" 0) `amount` is what the player pays; at a fixed price it is how many are bought.
Json exchange(Call& call, GoodsType type, int64_t amount) {
    Player& me = call.me();
    const Json list = goodsList(me);
    const Json* found = type == kBeans ? list.find("type", int{kBeans}) : list.find("goodsid", call.text("goodsid"));
    if (!found || (*found)["type"].integer() != type) return refusal("该商品已下架");
    if (amount < 1 || amount > kMostPerExchange) return refusal("兑换数量有误");

    const Json& goods = *found;
    const bool atRate = goods["pricetype"].integer() == 0;
    const int64_t total = amount * goods["pricevalue"].number();
    const int64_t paid = atRate ? amount : total;
    const int64_t received = atRate ? total : amount;
    const bool isLimited = goods["counttotal"].number() >= 0;
    if (isLimited && goods["countleft"].number() < received) return refusal("该商品库存不足");
    if (!me.take(type == kPropForBeans ? prop::kBeans : prop::kTicket, paid)) {
        return refusal(type == kPropForBeans ? "您的游戏豆不足" : "您的奖券不足");
    }

    if (goods["propid"].integer() != 0) me.give(goods["propid"].integer(), received);
    if (isLimited) me.notes["exchanged"][goods["goodsid"].text()] += received;
    const std::string name = goods["goodsname"].text() + (received > 1 ? "x" + std::to_string(received) : "");
    return recordOrder(call, goods, name)
        .with({{"money", type == kBeans ? received : 0}, {"ticket", paid}, {"ticketlist", goodsList(me)}});
}

Routes::Handler several(GoodsType type) {
    return [type](Call& call) { return exchange(call, type, call.number("num")); };
}

Routes::Handler single(GoodsType type) {
    return [type](Call& call) { return exchange(call, type, 1); };
}

Json records(Call& call) {
    const auto& orders = call.me().notes["exchanges"].items();
    const int64_t count = std::ssize(orders);
    const int64_t pages = std::max<int64_t>(1, (count + kRecordsPerPage - 1) / kRecordsPerPage);
    const int64_t page = std::clamp<int64_t>(call.number("page"), 1, pages);
    const auto first = orders.begin() + (page - 1) * kRecordsPerPage;
    const auto last = orders.begin() + std::min(count, page * kRecordsPerPage);
    return {{"page", page}, {"totalpage", pages}, {"records", Json::array(Json::Array(first, last))}};
}

Json ticker(Call& call) {
    Json lines = replyFile("exchange")["info"];
    int64_t time = call.world.now();
    for (Json& line : lines.items()) line["freshtime"] = dateOf(time -= 7 * kHour).text;
    return {{"info", lines}};
}

}  // namespace

void addExchangeRoutes(Routes& routes) {
    routes.get("/ticket/cfg", [](Call& call) { return Json{{"ticketlist", goodsList(call.me())}}; });
    routes.post("/ticket/money/deliver", several(kBeans));
    routes.post("/ticket/prop/deliver", several(kProp));
    routes.post("/ticket/dou2prop/deliver", several(kPropForBeans));
    routes.post("/ticket/fee/deliver", single(kPhoneCredit));
    routes.post("/ticket/realoject/deliver", single(kRealGoods));
    routes.get("/ticket/exchange/record", records);
    routes.post("/ticket/exchange/info", ticker);
}

}  // namespace sandbox
