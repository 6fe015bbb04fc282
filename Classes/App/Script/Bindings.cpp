#include "App/Script/Bindings.h"

#include <algorithm>
#include <new>
#include <utility>

#include "App/Framework/AppView.h"
#include "App/Script/LuaEngine.h"
#include "App/Script/ScriptFunction.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Services/Files.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Button.h"
#include "Net/Web/ImageLoader.h"

namespace luahelper {
namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

constexpr auto kNodeType = "engine.Node";
constexpr char kBindingsKey = 0;

RefPtr<Node>& nodeSlot(lua_State* state, int index) {
    return *static_cast<RefPtr<Node>*>(luaL_checkudata(state, index, kNodeType));
}

Node& toNode(lua_State* state, int index) {
    Node* node = nodeSlot(state, index).get();
    if (!node) luaL_argerror(state, index, "the node is gone");
    return *node;
}

// A node that the script may change: its own, not the application's layer that holds it.
Node& toOwnNode(lua_State* state, int index) {
    Node& node = toNode(state, index);
    if (AppView::hasInstance() && &node == AppView::getInstance()->getLayer(LAYER::TableParts)) {
        luaL_argerror(state, index, "the container itself cannot be changed");
    }
    return node;
}

template <class T>
T& toKind(lua_State* state, int index, const char* kind) {
    auto* node = dynamic_cast<T*>(&toNode(state, index));
    if (!node) luaL_argerror(state, index, kind);
    return *node;
}

int pushNode(lua_State* state, Node* node) {
    if (!node) {
        lua_pushnil(state);
        return 1;
    }
    // A refusal before the userdata holds the node would jump over the release of a node just made.
    LuaEngine::of(state).withoutRefusal([state, node] {
        new (lua_newuserdata(state, sizeof(RefPtr<Node>))) RefPtr<Node>(node);
        luaL_getmetatable(state, kNodeType);
        lua_setmetatable(state, -2);
    });
    return 1;
}

// What a native object that a script makes takes, besides its userdata, as measured for nodes, buttons and pictures
// (whose images are shared); a text also takes the picture of its letters, at the density that it is drawn at.
constexpr std::size_t kNodeBytes = 512;
// Laying out a text takes a few times as long for each of its bytes as an instruction does, all within one call.
constexpr std::uint64_t kInstructionsPerLaidOutByte = 4;
constexpr std::size_t kCopiedBytesPerInstruction = 32;
// What a name listened for takes besides its text, as measured: the bus's entry and list of listeners, and the records
// of its charge.
constexpr std::size_t kListenedNameBytes = 384;

std::size_t bytesOf(const engine::Label& label, std::size_t pictureBytes) {
    return kNodeBytes + label.heldBytes() + pictureBytes;
}

std::size_t bytesOf(const engine::Label& label) {
    return bytesOf(label, label.pictureBytes());
}

// Charges what laying out the text will hold at most before it is laid out, and what it holds once it is; false when
// the memory has no room, and the label is then left as it was. The text ends at its first zero byte.
bool mayLayOut(LuaEngine& scripts, engine::Label& label, std::string_view text) {
    if (!scripts.mayGrowNative(&label, kNodeBytes + engine::Label::heldBytesAtMost(text), label.lifetime())) {
        return false;
    }
    if (text != label.getText()) label.setText(std::string(text));
    scripts.chargeNative(&label, bytesOf(label), label.lifetime());
    return true;
}

// A text that a game shows, charged anew before its letters are drawn on a picture of another size, so that a text
// drawn larger than it was made holds no more than the game may have.
class GameLabel final : public engine::Label {
public:
    GameLabel(LuaEngine& scripts, std::string text, float fontSize)
        : Label(std::move(text), engine::systemFont(fontSize)), m_scripts(scripts), m_interpreter(scripts.life()) {}

protected:
    bool mayDrawPicture(std::size_t bytes) const override {
        if (m_interpreter.expired()) return true;
        return m_scripts.mayGrowNative(this, bytesOf(*this, bytes), lifetime());
    }

private:
    LuaEngine& m_scripts;
    std::weak_ptr<lua_State> m_interpreter;
};

// Pushes a node that the script made, which counts against the scripts' memory while it lives.
int pushMade(lua_State* state, Node* node, std::size_t bytes) {
    if (node) LuaEngine::of(state).chargeNative(node, bytes, node->lifetime());
    return pushNode(state, node);
}

float number(lua_State* state, int index) {
    return static_cast<float>(luaL_checknumber(state, index));
}

std::uint8_t channel(lua_State* state, int index) {
    return static_cast<std::uint8_t>(std::clamp<lua_Integer>(luaL_checkinteger(state, index), 0, 255));
}

Size optionalSize(lua_State* state, int index) {
    return {static_cast<float>(luaL_optnumber(state, index, 0)),
            static_cast<float>(luaL_optnumber(state, index + 1, 0))};
}

// engine.*

int newNode(lua_State* state) {
    return pushMade(state, make<Node>(optionalSize(state, 1)).get(), kNodeBytes);
}

// A sprite that a script made. It holds the charge of its picture, which every sprite of the scripts that shows the
// same picture shares, so that the picture counts once, until the last of them goes.
class ScriptSprite final : public engine::Sprite {
public:
    using Sprite::Sprite;

    void charge(Bindings& bindings, const std::string& file) {
        m_charge = bindings.chargePicture(file, getFrame().image);
    }

private:
    std::shared_ptr<const void> m_charge;
};

int newSprite(lua_State* state) {
    const std::string file = checkFileName(state, 1);
    // Its userdata comes first, so that a refusal of the memory for it jumps over no native object.
    auto& slot = *new (lua_newuserdata(state, sizeof(RefPtr<Node>))) RefPtr<Node>();
    luaL_getmetatable(state, kNodeType);
    lua_setmetatable(state, -2);
    if (!engine::ImageCache::getInstance()->find(file)) {
        lua_pushnil(state);
        return 1;
    }
    const auto sprite = make<ScriptSprite>(file);
    slot = sprite;
    LuaEngine::of(state).chargeNative(sprite.get(), kNodeBytes, sprite->lifetime());
    sprite->charge(Bindings::of(state), file);
    return 1;
}

// Charges the laying out of a text before it is done, since the count of instructions stands still meanwhile.
bool mayLayOut(lua_State* state, std::size_t length) {
    return LuaEngine::of(state).spend(length * kInstructionsPerLaidOutByte);
}

int newLabel(lua_State* state) {
    const engine::Color color{lua_isnoneornil(state, 3) ? std::uint8_t{255} : channel(state, 3),
                              lua_isnoneornil(state, 4) ? std::uint8_t{255} : channel(state, 4),
                              lua_isnoneornil(state, 5) ? std::uint8_t{255} : channel(state, 5)};
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, 1, &length);
    const float size = number(state, 2);
    if (!mayLayOut(state, length)) return LuaEngine::raiseStop(state);
    const auto made = make<GameLabel>(LuaEngine::of(state), "", size);
    made->setColor(color);
    // Stopped without room for it, the game raises the stop at its next instruction.
    mayLayOut(LuaEngine::of(state), *made, text);
    return pushNode(state, made.get());
}

int newButton(lua_State* state) {
    // Every check comes before the first native object, since a failed one jumps over its destructor.
    const Size size = optionalSize(state, 2);
    ScriptFunction onClick = lua_isnoneornil(state, 1) ? ScriptFunction() : ScriptFunction(state, 1);
    return pushMade(state, make<engine::Button>(std::move(onClick), size).get(), kNodeBytes);
}

int addEventListener(lua_State* state) {
    luaL_checktype(state, 2, LUA_TFUNCTION);
    // The name ends at its first zero byte, as the client's own names do.
    const std::string_view name = luaL_checkstring(state, 1);
    // The bus hashes the name and may copy it.
    if (!LuaEngine::of(state).spend(name.size() / kCopiedBytesPerInstruction)) return LuaEngine::raiseStop(state);
    int id = 0;
    {
        ScriptFunction callback(state, 2);
        id = Bindings::of(state).listen(name, [callback](const engine::EventData&) { callback(); });
    }
    // Its charge may have passed the memory; the error comes once no native object is left to jump over.
    if (LuaEngine::of(state).stopped() != ScriptStop::None) return LuaEngine::raiseStop(state);
    lua_pushinteger(state, id);
    return 1;
}

int removeEventListener(lua_State* state) {
    Bindings::of(state).stopListening(static_cast<int>(luaL_checkinteger(state, 1)));
    return 0;
}

int getAttachedGameContainer(lua_State* state) {
    return pushNode(state, AppView::hasInstance() ? AppView::getInstance()->getLayer(LAYER::TableParts) : nullptr);
}

// ImageLoader.loadImage(container, url [, anchorX, anchorY [, placeholder [, finishEvent]]]), also with ':'.
int loadImage(lua_State* state) {
    const int first = lua_istable(state, 1) ? 2 : 1;
    Node& container = toNode(state, first);
    const char* url = luaL_checkstring(state, first + 1);
    const Vec2 anchor{static_cast<float>(luaL_optnumber(state, first + 2, 0)),
                      static_cast<float>(luaL_optnumber(state, first + 3, 0))};
    const char* placeholder = lua_isnoneornil(state, first + 4) ? "" : checkFileName(state, first + 4);
    const char* finishEvent = luaL_optstring(state, first + 5, "");
    const bool isTaken =
        Bindings::of(state).pictureLoads().loadImage(&container, url, anchor, placeholder, finishEvent);
    if (!isTaken) return luaL_error(state, "too many pictures on their way");
    return 0;
}

// Methods of nodes.

int collectNode(lua_State* state) {
    nodeSlot(state, 1).~RefPtr<Node>();
    return 0;
}

int sameNode(lua_State* state) {
    lua_pushboolean(state, &toNode(state, 1) == &toNode(state, 2));
    return 1;
}

// How many levels of the game's nodes lead down to this one, itself included: the container's children are the first.
int levelOf(const Node& node, const Node* container) {
    int level = 0;
    for (const Node* above = &node; above && above != container; above = above->getParent()) ++level;
    return level;
}

// Whether the child's nodes may go below the parent: every walk of the scene, which goes down as deep as the nodes
// nest, survives that many levels of them. Measuring costs an instruction for each node that is walked.
bool nestsWithinTheBound(lua_State* state, const Node& parent, const Node& child) {
    const Node* container = AppView::hasInstance() ? AppView::getInstance()->getLayer(LAYER::TableParts) : nullptr;
    const int above = levelOf(parent, container);
    const auto below = child.measureTree();
    if (!LuaEngine::of(state).spend(static_cast<std::uint64_t>(above) + below.nodes)) LuaEngine::raiseStop(state);
    return above + below.levels <= kDeepestNesting;
}

int add(lua_State* state) {
    Node& parent = toNode(state, 1);
    Node& child = toOwnNode(state, 2);
    if (&parent == &child) return luaL_argerror(state, 2, "a node cannot hold itself");
    if (!nestsWithinTheBound(state, parent, child)) {
        return luaL_error(state, "nodes may not nest more than %d deep", kDeepestNesting);
    }
    engine::Placement placement;
    if (!lua_isnoneornil(state, 3)) placement.z = static_cast<int>(luaL_checkinteger(state, 3));
    // The engine refuses a child that holds the parent, which would make a loop of parents.
    parent.add(&child, placement);
    if (child.getParent() != &parent) return luaL_argerror(state, 2, "a node cannot hold one that holds it");
    lua_settop(state, 2);
    return 1;
}

int remove(lua_State* state) {
    toOwnNode(state, 1).removeFromParent();
    return 0;
}

int removeAllChildren(lua_State* state) {
    toNode(state, 1).removeAllChildren();
    return 0;
}

// A node's position, anchor or size goes to and from a script as two numbers.
std::pair<float, float> numbersOf(Vec2 point) {
    return {point.x, point.y};
}
std::pair<float, float> numbersOf(Size size) {
    return {size.width, size.height};
}

template <class Pair, void (Node::*set)(Pair)>
int setPair(lua_State* state) {
    (toOwnNode(state, 1).*set)(Pair{number(state, 2), number(state, 3)});
    return 0;
}

template <class Pair, Pair (Node::*get)() const>
int getPair(lua_State* state) {
    const auto [first, second] = numbersOf((toNode(state, 1).*get)());
    lua_pushnumber(state, first);
    lua_pushnumber(state, second);
    return 2;
}

int setVisible(lua_State* state) {
    toOwnNode(state, 1).setVisible(lua_toboolean(state, 2));
    return 0;
}

int setScale(lua_State* state) {
    toOwnNode(state, 1).setScale(number(state, 2));
    return 0;
}

int setColor(lua_State* state) {
    toOwnNode(state, 1).setColor({channel(state, 2), channel(state, 3), channel(state, 4)});
    return 0;
}

int setOpacity(lua_State* state) {
    toOwnNode(state, 1).setOpacity(channel(state, 2));
    return 0;
}

int setTag(lua_State* state) {
    toOwnNode(state, 1).setTag(static_cast<int>(luaL_checkinteger(state, 2)));
    return 0;
}

int getTag(lua_State* state) {
    lua_pushinteger(state, toNode(state, 1).getTag());
    return 1;
}

int after(lua_State* state) {
    Node& node = toNode(state, 1);
    const float delay = number(state, 2);
    node.after(delay, ScriptFunction(state, 3));
    return 0;
}

int setText(lua_State* state) {
    auto& label = toKind<engine::Label>(state, 1, "not a label");
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, 2, &length);
    if (!mayLayOut(state, length)) return LuaEngine::raiseStop(state);
    if (!mayLayOut(LuaEngine::of(state), label, text)) return LuaEngine::raiseStop(state);
    return 0;
}

int getText(lua_State* state) {
    lua_pushstring(state, toKind<engine::Label>(state, 1, "not a label").getText().c_str());
    return 1;
}

int setImage(lua_State* state) {
    const char* file = checkFileName(state, 2);
    if (!engine::Files::exists(file)) return luaL_argerror(state, 2, "no such picture");
    auto& sprite = toKind<engine::Sprite>(state, 1, "not a sprite");
    sprite.setImage(file);
    if (auto* made = dynamic_cast<ScriptSprite*>(&sprite)) made->charge(Bindings::of(state), file);
    return 0;
}

int setEnabled(lua_State* state) {
    toKind<engine::Button>(state, 1, "not a button").setEnabled(lua_toboolean(state, 2));
    return 0;
}

int setCallback(lua_State* state) {
    toKind<engine::Button>(state, 1, "not a button").setCallback(ScriptFunction(state, 2));
    return 0;
}

void setFunctions(lua_State* state, std::initializer_list<luaL_Reg> functions) {
    for (const auto& function : functions) {
        lua_pushcfunction(state, function.func);
        lua_setfield(state, -2, function.name);
    }
}

}  // namespace

const char* checkFileName(lua_State* state, int index) {
    const char* file = luaL_checkstring(state, index);
    if (!engine::Files::staysInside(file)) luaL_argerror(state, index, "not a name inside the game's folders");
    return file;
}

Bindings::Bindings(LuaEngine& engine) : m_engine(engine) {}

Bindings& Bindings::of(lua_State* state) {
    lua_pushlightuserdata(state, const_cast<char*>(&kBindingsKey));
    lua_rawget(state, LUA_REGISTRYINDEX);
    auto* bindings = static_cast<Bindings*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return *bindings;
}

std::shared_ptr<const void> Bindings::chargePicture(const std::string& file, const engine::ImagePtr& picture) {
    if (!picture) return nullptr;
    std::erase_if(m_pictureCharges, [](const auto& charge) { return charge.second.expired(); });
    auto& charged = m_pictureCharges[picture.get()];
    if (auto held = charged.lock()) return held;
    // Charged by the pixels that it takes once decoded, at once, before the workers decode it; one that then does not
    // decode takes nothing.
    auto charge = std::make_shared<const char>();
    charged = charge;
    const std::size_t bytes = static_cast<std::size_t>(picture->width) * picture->height * sizeof(std::uint32_t);
    m_engine.chargeNative(charge.get(), bytes, charge);
    engine::ImageCache::getInstance()->whenArrived(
        file, [this, interpreter = m_engine.life(), life = std::weak_ptr(charge)](const engine::ImagePtr& image) {
            const auto held = life.lock();
            if (!image && held && !interpreter.expired()) m_engine.chargeNative(held.get(), 0, held);
        });
    return charge;
}

int Bindings::listen(std::string_view name, engine::EventHandler handler) {
    engine::Subscription subscription(name, std::move(handler));
    auto charge = chargeName(subscription.name());
    m_listeners.emplace(++m_lastListener, Listening{std::move(subscription), std::move(charge)});
    return m_lastListener;
}

// The bus holds one entry and one copy of a name however many listeners it has, and its copy stays where it is while
// one of them listens: the copy's place tells the name.
std::shared_ptr<const void> Bindings::chargeName(std::string_view held) {
    auto& charged = m_nameCharges[held.data()];
    if (auto charge = charged.lock()) return charge;
    auto charge = std::make_shared<const char>();
    charged = charge;
    m_engine.chargeNative(charge.get(), kListenedNameBytes + held.size(), charge);
    if (m_nameCharges.size() > 2 * m_listeners.size() + 64) {
        std::erase_if(m_nameCharges, [](const auto& entry) { return entry.second.expired(); });
    }
    return charge;
}

void Bindings::registerAll() {
    lua_State* state = m_engine.state();
    lua_pushlightuserdata(state, const_cast<char*>(&kBindingsKey));
    lua_pushlightuserdata(state, this);
    lua_rawset(state, LUA_REGISTRYINDEX);

    luaL_newmetatable(state, kNodeType);
    setFunctions(state, {{"__gc", collectNode}, {"__eq", sameNode}});
    // Hidden, so that no script can call __gc itself and free a node twice.
    lua_pushstring(state, kNodeType);
    lua_setfield(state, -2, "__metatable");
    lua_newtable(state);
    setFunctions(state, {{"add", add},
                         {"remove", remove},
                         {"removeAllChildren", removeAllChildren},
                         {"setPosition", setPair<Vec2, &Node::setPosition>},
                         {"getPosition", getPair<Vec2, &Node::getPosition>},
                         {"setAnchor", setPair<Vec2, &Node::setAnchor>},
                         {"setSize", setPair<Size, &Node::setSize>},
                         {"getSize", getPair<Size, &Node::getSize>},
                         {"setVisible", setVisible},
                         {"setScale", setScale},
                         {"setColor", setColor},
                         {"setOpacity", setOpacity},
                         {"setTag", setTag},
                         {"getTag", getTag},
                         {"after", after},
                         {"setText", setText},
                         {"getText", getText},
                         {"setImage", setImage},
                         {"setEnabled", setEnabled},
                         {"setCallback", setCallback}});
    lua_setfield(state, -2, "__index");
    lua_pop(state, 1);

    lua_newtable(state);
    setFunctions(state, {{"node", newNode},
                         {"sprite", newSprite},
                         {"label", newLabel},
                         {"button", newButton},
                         {"addEventListener", addEventListener},
                         {"removeEventListener", removeEventListener}});
    lua_setglobal(state, "engine");

    lua_register(state, "getAttachedGameContainer", getAttachedGameContainer);

    // The picture loader, under the two module names that games use for it.
    lua_newtable(state);
    setFunctions(state, {{"loadImage", loadImage}});
    for (const char* module : {"qy", "my"}) {
        lua_newtable(state);
        lua_pushvalue(state, -2);
        lua_setfield(state, -2, "ImageLoader");
        lua_setglobal(state, module);
    }
    lua_pop(state, 1);
    openWireModule(state);
}

}  // namespace luahelper
