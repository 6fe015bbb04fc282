#include <cmath>

#include "Account/Model/RemoteModel.h"
#include "App/Framework/App.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/UserModel.h"
#include "App/Script/Bindings.h"
#include "App/Script/LuaHelper.h"
#include "App/Util/MusicUtil.h"
#include "LocalStorage/Developer.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Shop/Model/ShopModel.h"
#include "Shop/Payment/Payment.h"
#include "SideGames/Model/AttachedGameModel.h"

// The functions that scripts call into the game. Arguments are checked as the interpreter checks its own: a wrong one
// is a script error, which the host logs.
namespace luahelper {
namespace {

using util::MusicUtil;

int pushText(lua_State* state, const std::string& text) {
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

// Money and goods come from scripts as numbers; what no count can be is 0.
std::uint64_t toCount(lua_Number number) {
    return std::isfinite(number) && number > 0 ? static_cast<std::uint64_t>(std::min(number, 1.8e19)) : 0;
}

// Sending copies the body into its envelope and its frame: bytes are charged as instructions, this many to one.
constexpr std::size_t kSentBytesPerInstruction = 8;

int sendTcpMessage(lua_State* state) {
    const auto msgId = static_cast<unsigned>(toCount(luaL_checknumber(state, 1)));
    std::size_t size = 0;
    const char* body = luaL_checklstring(state, 2, &size);
    const auto gameId = static_cast<int>(luaL_checkinteger(state, 3));
    if (!LuaEngine::of(state).spend(size / kSentBytesPerInstruction)) return LuaEngine::raiseStop(state);
    const bool taken = !app->attachedService || app->attachedService->sendAttachedMsg(msgId, {body, size}, gameId);
    if (!taken) return luaL_error(state, "sendTcpMessage: the line has no room for more messages now");
    return 0;
}

int getUserId(lua_State* state) {
    lua_pushnumber(state, static_cast<lua_Number>(model<UserModel>().getMyUserId()));
    return 1;
}

int getSessionKey(lua_State* state) {
    return pushText(state, model<RemoteModel>().getSession());
}

int getServerHost(lua_State* state) {
    return pushText(state, developer::getServerHost());
}

// Once: the list of games is not opened again for a game that has left already.
int leaveAttachedGame(lua_State* state) {
    const Money money = toCount(luaL_checknumber(state, 1));
    const bool update = lua_toboolean(state, 2);
    if (!model<AttachedGameModel>().isGameRunning()) return 0;
    model<AttachedGameModel>().destroyAttachedGame();
    if (update) model<UserModel>().updateMyMoney(money);
    changeScene(SCENE::Attached);
    // Nothing of the game runs after it has left, whatever call of its own it left from.
    LuaEngine::of(state).stop(ScriptStop::Left);
    return LuaEngine::raiseStop(state);
}

ToLuaDataHelper& functions(lua_State* state) {
    return *static_cast<ToLuaDataHelper*>(lua_touserdata(state, lua_upvalueindex(1)));
}

int onRecharge(lua_State* state) {
    functions(state).recharge.openOnce([] { model<AttachedGameModel>().onRecharge(); });
    return 0;
}

// A game's sound counts against its memory by what it holds decoded, from before it is decoded.
int playEffectMusic(lua_State* state) {
    const char* file = checkFileName(state, 1);
    LuaEngine& scripts = LuaEngine::of(state);
    MusicUtil::PlayGuestEffect(file, soundChargeOf(scripts));
    if (scripts.stopped() != ScriptStop::None) return LuaEngine::raiseStop(state);
    return 0;
}

int playBackgroundMusic(lua_State* state) {
    MusicUtil::PlayBackgroundMusic(checkFileName(state, 1), lua_toboolean(state, 2));
    if (LuaHelper::hasInstance()) LuaHelper::getInstance()->noteMusicPlayed();
    return 0;
}

int stopBackgroundMusic(lua_State*) {
    MusicUtil::StopBackgroundMusic();
    return 0;
}

int getScriptPath(lua_State* state) {
    return pushText(state, model<AttachedGameModel>().getScriptPath());
}

int openPayment(lua_State* state) {
    const auto goods = static_cast<GoodsName>(luaL_checkinteger(state, 1));
    functions(state).payment.openOnce([goods] { Payment::getInstance()->pay(goods); });
    return 0;
}

// {[0] = {rmb1, rmb2, beans, extra, resIndex, goodsName}, [1] = ...}, in the shop's order.
int getAttachedGameShopConfig(lua_State* state) {
    lua_newtable(state);
    int index = 0;
    for (const QYATTACHEDGAMESHOPINFO& pack : model<ShopModel>().getAttachedGameShopInfo()) {
        lua_pushnumber(state, index++);
        lua_newtable(state);
        pushText(state, pack.rmb1);
        lua_setfield(state, -2, "rmb1");
        pushText(state, pack.rmb2);
        lua_setfield(state, -2, "rmb2");
        for (const auto& [name, value] : {std::pair{"beans", pack.beans},
                                          {"extra", pack.extra},
                                          {"resIndex", pack.resIndex},
                                          {"goodsName", static_cast<int>(pack.goodsName)}}) {
            lua_pushinteger(state, value);
            lua_setfield(state, -2, name);
        }
        lua_rawset(state, -3);
    }
    return 1;
}

}  // namespace

void ToLuaDataHelper::registerFunction() {
    const luaL_Reg exported[] = {
        {"sendTcpMessage", sendTcpMessage},
        {"getUserId", getUserId},
        {"getSessionKey", getSessionKey},
        {"getServerHost", getServerHost},
        {"leaveAttachedGame", leaveAttachedGame},
        {"onRecharge", onRecharge},
        {"playEffectMusic", playEffectMusic},
        {"playBackgroundMusic", playBackgroundMusic},
        {"stopBackgroundMusic", stopBackgroundMusic},
        {"getScriptPath", getScriptPath},
        {"openPayment", openPayment},
        {"getAttachedGameShopConfig", getAttachedGameShopConfig},
    };
    lua_State* state = m_engine.state();
    for (const auto& function : exported) {
        lua_pushlightuserdata(state, this);
        lua_pushcclosure(state, function.func, 1);
        lua_setglobal(state, function.name);
    }
}

}  // namespace luahelper
