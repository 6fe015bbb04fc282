#include "App/Script/Sorting.h"

#include <cstdint>

#include "App/Script/LuaEngine.h"

namespace luahelper {
namespace {

constexpr auto kInvalidOrder = "invalid order function for sorting";
// Tables of up to this many elements are sorted without the check of the order function, as the language's sort has it.
constexpr std::int64_t kMostUnchecked = 3;

// The stack of a sort: the table, the order function or nil, and the value that a sift moves.
constexpr int kTable = 1;
constexpr int kOrder = 2;
constexpr int kMoved = 3;
// Above them a sift holds one element a level, and compares two.
constexpr int kMostSlots = 64;

// A heapsort of the table's elements 1..n in place: the elements are made a heap with the last in order at its top,
// which then goes to the end, time after time. Each sift goes down the later children to a leaf and back up to where
// the moved value belongs, which takes little more than one comparison a level. Errors of the interpreter unwind this
// without running destructors, so it holds nothing that needs one.
class HeapSort {
public:
    HeapSort(lua_State* state, LuaEngine& engine)
        : m_state(state), m_engine(engine), m_hasOrder(!lua_isnil(state, kOrder)) {}

    void sort(std::int64_t size) {
        for (std::int64_t root = size / 2; root >= 1; --root) {
            take(root);
            sift(root, size);
        }
        for (std::int64_t end = size; end >= 2; --end) {
            take(end);
            lua_rawgeti(m_state, kTable, index(1));
            lua_rawseti(m_state, kTable, index(end));
            sift(1, end - 1);
        }
        if (size <= kMostUnchecked) return;
        // An order function that holds a later element before an earlier one contradicts itself.
        for (std::int64_t i = 1; i < size; ++i) {
            if (elementBefore(i + 1, i)) luaL_error(m_state, "%s", kInvalidOrder);
        }
    }

private:
    static int index(std::int64_t i) { return static_cast<int>(i); }

    // Holds the element as the moved value; its place is free from then on.
    void take(std::int64_t i) {
        lua_rawgeti(m_state, kTable, index(i));
        lua_replace(m_state, kMoved);
    }

    // Whether the value at stack index `a` comes before the one at `b`, by the order function or by `<`.
    bool before(int a, int b) {
        if (!m_engine.spend(1)) LuaEngine::raiseStop(m_state);
        if (!m_hasOrder) return lua_lessthan(m_state, a, b) != 0;
        lua_pushvalue(m_state, kOrder);
        lua_pushvalue(m_state, a);
        lua_pushvalue(m_state, b);
        lua_call(m_state, 2, 1);
        const bool result = lua_toboolean(m_state, -1) != 0;
        lua_pop(m_state, 1);
        return result;
    }

    bool elementBefore(std::int64_t i, std::int64_t j) {
        lua_rawgeti(m_state, kTable, index(i));
        lua_rawgeti(m_state, kTable, index(j));
        const int top = lua_gettop(m_state);
        const bool result = before(top - 1, top);
        lua_pop(m_state, 2);
        return result;
    }

    bool elementBeforeMoved(std::int64_t i) {
        lua_rawgeti(m_state, kTable, index(i));
        const bool result = before(lua_gettop(m_state), kMoved);
        lua_pop(m_state, 1);
        return result;
    }

    // Puts the moved value into the heap below `root`, whose own place is free, within the elements up to `end`. The
    // way down is held on the stack above the moved value, the deepest on top, so that each element on it is read once.
    void sift(std::int64_t root, std::int64_t end) {
        std::int64_t at = root;
        while (2 * at <= end) {
            at *= 2;
            lua_rawgeti(m_state, kTable, index(at));
            if (at + 1 > end) break;
            lua_rawgeti(m_state, kTable, index(at + 1));
            const int top = lua_gettop(m_state);
            if (before(top - 1, top)) {
                lua_remove(m_state, -2);
                ++at;
            } else {
                lua_pop(m_state, 1);
            }
        }
        int top = lua_gettop(m_state);
        for (; at > root && before(top, kMoved); at /= 2) --top;
        // The moved value takes that place, and each element on the way down to it moves up a level into the free one.
        lua_pushvalue(m_state, kMoved);
        lua_rawseti(m_state, kTable, index(at));
        for (; top > kMoved; --top) {
            at /= 2;
            lua_pushvalue(m_state, top);
            lua_rawseti(m_state, kTable, index(at));
        }
        lua_settop(m_state, kMoved);
    }

    lua_State* m_state;
    LuaEngine& m_engine;
    bool m_hasOrder;
};

int sort(lua_State* state) {
    luaL_checktype(state, kTable, LUA_TTABLE);
    if (!lua_isnoneornil(state, kOrder)) luaL_checktype(state, kOrder, LUA_TFUNCTION);
    const auto size = static_cast<std::int64_t>(lua_objlen(state, kTable));
    lua_settop(state, kMoved);
    luaL_checkstack(state, kMostSlots, "too many elements to sort");
    HeapSort(state, *static_cast<LuaEngine*>(lua_touserdata(state, lua_upvalueindex(1)))).sort(size);
    return 0;
}

}  // namespace

void openSortFunction(lua_State* state, LuaEngine& engine) {
    lua_pushlightuserdata(state, &engine);
    lua_pushcclosure(state, sort, 1);
    lua_setfield(state, -2, "sort");
}

}  // namespace luahelper
