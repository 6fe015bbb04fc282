/*
 * Decides whether the player can pay for a bet grade and, if not, announces what is lacking. The
 * cost id selects both the balance to compare and the offer to make, so a new currency needs a
 * branch in holding and in offerMore.
 */
#include "SideGames/Bet/BetAffordability.h"

#include "App/Config/Props.h"
#include "App/Model/UserModel.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/PropModel.h"

namespace {

constexpr int kNoCost = -1;

Money holding(int costId) {
    if (costId == PropId::Beans) return model<UserModel>().getMyGameInfo().money;
    if (costId == PropId::Coins) return model<UserModel>().getMyUserInfo().coin;
    // Any other id counts as a prop.
    return model<PropModel>().getPropNum(costId);
}

void offerMore(int costId, bool atTable) {
    if (costId == PropId::Beans) {
        dispatchEvent(
            NTF_CURRENCY_LACK_SHOW,
            {.kind = CurrencyKind::Beans, .text = "游戏豆不够啦，去商店买点再来啪大奖吧！", .openShop = true});
    } else if (costId == PropId::Coins && atTable) {
        // At the table, coins are offered for purchase on the spot instead of through the shop.
        dispatchEvent(NTF_CURRENCY_LACK_BUY, {.kind = CurrencyKind::Coins,
                                              .text = "土豪你蓝橙币不够啦，补充之后再来啪大奖吧！",
                                              .goods = GoodsName::Coins10,
                                              .canChange = true});
    } else if (costId == PropId::Coins) {
        dispatchEvent(NTF_CURRENCY_LACK_SHOW, {.kind = CurrencyKind::Coins,
                                               .text = "蓝橙币不够啦，去商店买点再来啪大奖吧！",
                                               .openShop = true,
                                               .twoButtons = true});
    } else {
        const std::string name = costId == PropId::BeanTicket ? "豆票" : config::getPropName(costId);
        dispatchEvent(NTF_CURRENCY_LACK_SHOW, {.kind = CurrencyKind::Prop,
                                               .text = "土豪你" + name + "不够啦，补充之后再来啪大奖吧！",
                                               .propId = costId,
                                               .openShop = !atTable,
                                               .twoButtons = true});
    }
}

}  // namespace

bool checkBetCost(const QYBETTYPEINFO& grade, bool atTable) {
    // The free grade is tested first, so its id is never looked up as a prop. Holding exactly the
    // cost is enough, and std::cmp_greater_equal keeps a negative amount from turning into a huge
    // unsigned one.
    if (grade.costId == kNoCost || std::cmp_greater_equal(holding(grade.costId), grade.costNum)) return true;
    offerMore(grade.costId, atTable);
    return false;
}
