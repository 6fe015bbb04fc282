#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Image.h"
#include "Net/Web/ImageLoader.h"

struct lua_State;

namespace luahelper {

class LuaEngine;

// How deep a game's nodes may nest below its container.
inline constexpr int kDeepestNesting = 200;

// What scripts may do with the screen and the events: the table `engine` of nodes, pictures, texts, buttons, timers
// and listeners, the global `getAttachedGameContainer`, and the wire helpers `pb`. docs/scripting.md describes them.
class Bindings {
public:
    explicit Bindings(LuaEngine& engine);

    void registerAll();
    // Stops every listener that the scripts started, when their game ends.
    void dropListeners() {
        m_listeners.clear();
        m_nameCharges = {};
    }
    std::size_t listenerCount() const { return m_listeners.size(); }
    // The pictures from the web that the scripts asked for, which end with their game.
    ImageLoads& pictureLoads() { return m_pictureLoads; }

    // The charge of a picture that sprites of the scripts show, shared by all of them: it counts against the scripts'
    // memory until the last holder lets go of it.
    std::shared_ptr<const void> chargePicture(const std::string& file, const engine::ImagePtr& picture);

    // The name counts against the scripts' memory by its entry and its length while one of their listeners holds it.
    int listen(std::string_view name, engine::EventHandler handler);
    void stopListening(int id) { m_listeners.erase(id); }

    static Bindings& of(lua_State* state);

private:
    struct Listening {
        engine::Subscription subscription;
        std::shared_ptr<const void> nameCharge;
    };
    std::shared_ptr<const void> chargeName(std::string_view held);

    LuaEngine& m_engine;
    std::map<int, Listening> m_listeners;
    // By the place of the bus's copy of each name.
    std::unordered_map<const char*, std::weak_ptr<const void>> m_nameCharges;
    int m_lastListener = 0;
    std::unordered_map<const engine::Image*, std::weak_ptr<const void>> m_pictureCharges;
    ImageLoads m_pictureLoads;
};

// The file that a script names at that stack index. Only a relative name without ".." is taken, so that the game
// reaches its own folders and the client's resources alone; any other is an argument error.
const char* checkFileName(lua_State* state, int index);

// The wire module: builds and reads message bodies field by field.
void openWireModule(lua_State* state);

}  // namespace luahelper
