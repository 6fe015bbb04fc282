#pragma once

#include <memory>

struct lua_State;

namespace luahelper {

// A script function held by native code, such as a button's callback. It does nothing once the interpreter has let
// go of it (when its game ends) or is gone. Copies share the function.
class ScriptFunction {
public:
    ScriptFunction() = default;
    // Takes the function at that stack index.
    ScriptFunction(lua_State* state, int index);

    explicit operator bool() const { return m_handle != nullptr; }
    // Calls it with no arguments, in protected mode; a failure is logged.
    void operator()() const;

private:
    struct Handle;
    std::shared_ptr<Handle> m_handle;
};

}  // namespace luahelper
