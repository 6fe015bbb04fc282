#include "App/Script/Sorting.h"

#include <cstdint>
#include <utility>

#include "App/Script/LuaEngine.h"

namespace luahelper {
namespace {

// The stack of a sort: the table, the order function or nil, and the value that a pass holds. Above them each step
// reads at most three elements.
constexpr int kTable = 1;
constexpr int kOrder = 2;
constexpr int kHeld = 3;
constexpr int kMostSlots = 8;

// From this many elements on a pivot is the median of three medians of three, spread over the range, so that orders
// made against the plain median of three are no worse than others.
constexpr std::int64_t kLeastForNinther = 128;
// Comparisons are counted this many at a time.
constexpr int kPrepaid = 32;

// Counts comparisons against the running call's instructions, some at a time in advance, so that none is left out
// however the sort ends.
class Comparisons {
public:
    Comparisons(lua_State* state, LuaEngine& engine) : m_state(state), m_engine(engine) {}

    void charge() {
        if (m_prepaid == 0) {
            if (!m_engine.spend(kPrepaid)) LuaEngine::raiseStop(m_state);
            m_prepaid = kPrepaid;
        }
        --m_prepaid;
    }

private:
    lua_State* m_state;
    LuaEngine& m_engine;
    int m_prepaid = 0;
};

// Sorts elements 1..n in place: a quicksort with the median of three that goes over to a heapsort where a range is
// split too often, so that it takes a multiple of n log n comparisons whatever the order. An order that contradicts
// itself ends in some order, as every scan is bounded by its range. Errors of the interpreter unwind this without
// running destructors, so it holds nothing that needs one.
template <class Elements>
class IntroSort {
public:
    // With `firstAsPlain`, the first partition, that of the whole table, takes the median of its first, middle and
    // last elements as its pivot whatever its size, as plain Lua's sort does.
    explicit IntroSort(Elements& elements, bool firstAsPlain = false)
        : m_elements(elements), m_firstAsPlain(firstAsPlain) {}

    void sort(std::int64_t size) {
        int depth = 0;
        for (std::int64_t n = size; n > 1; n /= 2) depth += 2;
        sortRange(1, size, depth);
    }

private:
    // Puts the elements lo, mid and hi in order.
    void sortThree(std::int64_t lo, std::int64_t mid, std::int64_t hi) {
        if (m_elements.before(hi, lo)) m_elements.swap(lo, hi);
        if (m_elements.before(mid, lo)) {
            m_elements.swap(mid, lo);
        } else if (m_elements.before(hi, mid)) {
            m_elements.swap(mid, hi);
        }
    }

    std::int64_t medianOfThree(std::int64_t a, std::int64_t b, std::int64_t c) {
        if (m_elements.before(b, a)) {
            if (m_elements.before(c, b)) return b;
            return m_elements.before(c, a) ? c : a;
        }
        if (m_elements.before(c, b)) return m_elements.before(c, a) ? a : c;
        return b;
    }

    void sortRange(std::int64_t lo, std::int64_t hi, int depth) {
        while (hi - lo >= 3) {
            if (depth-- == 0) {
                heapSort(lo, hi);
                return;
            }
            const std::int64_t pivot = partition(lo, hi);
            // The smaller side first, so that the ranges waiting on the native stack are at most log n.
            if (pivot - lo < hi - pivot) {
                sortRange(lo, pivot - 1, depth);
                lo = pivot + 1;
            } else {
                sortRange(pivot + 1, hi, depth);
                hi = pivot - 1;
            }
        }
        if (hi - lo == 2) {
            sortThree(lo, lo + 1, hi);
        } else if (hi - lo == 1 && m_elements.before(hi, lo)) {
            m_elements.swap(lo, hi);
        }
    }

    // Splits lo..hi, of at least four elements, around a pivot, and gives where the pivot ends: no element before it
    // comes after it, and none after it comes before it, by an order that holds.
    std::int64_t partition(std::int64_t lo, std::int64_t hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (!std::exchange(m_firstAsPlain, false) && hi - lo + 1 >= kLeastForNinther) {
            const std::int64_t step = (hi - lo) / 8;
            const std::int64_t ninther =
                medianOfThree(medianOfThree(lo, lo + step, lo + 2 * step), medianOfThree(mid - step, mid, mid + step),
                              medianOfThree(hi - 2 * step, hi - step, hi));
            if (ninther != mid) m_elements.swap(ninther, mid);
        }
        // The first and the last then bound the scans of an order that holds; the pivot waits next to the last.
        sortThree(lo, mid, hi);
        m_elements.swap(mid, hi - 1);
        m_elements.hold(hi - 1);
        std::int64_t i = lo;
        std::int64_t j = hi - 1;
        for (;;) {
            while (++i < hi - 1 && m_elements.scannedBeforeHeld(i)) {
            }
            while (--j > lo && m_elements.heldScannedBefore(j)) {
            }
            if (i >= j) break;
            m_elements.exchangeScanned(i, j);
        }
        m_elements.dropScanned();
        m_elements.swap(i, hi - 1);
        return i;
    }

    // A heap over lo..hi with the last in order at its top, which goes to the end, time after time.
    void heapSort(std::int64_t lo, std::int64_t hi) {
        const std::int64_t size = hi - lo + 1;
        for (std::int64_t root = size / 2; root >= 1; --root) sift(lo, root, size);
        for (std::int64_t end = size; end >= 2; --end) {
            m_elements.swap(lo, lo + end - 1);
            sift(lo, 1, end - 1);
        }
    }

    // Moves the element at heap place `at` down while a child comes after it; places count from 1 at `lo`.
    void sift(std::int64_t lo, std::int64_t at, std::int64_t size) {
        m_elements.hold(lo + at - 1);
        for (std::int64_t child = 2 * at; child <= size; at = child, child = 2 * at) {
            if (child < size && m_elements.before(lo + child - 1, lo + child)) ++child;
            if (!m_elements.heldBefore(lo + child - 1)) return;
            m_elements.swap(lo + at - 1, lo + child - 1);
        }
    }

    Elements& m_elements;
    bool m_firstAsPlain;
};

// The elements of the table on the stack, compared by the order function or by `<`. Every move exchanges two
// elements, so the table holds each element exactly once between any two comparisons, whatever ends the sort there: an
// error of the order function or of `<`, or a stop.
class TableElements {
public:
    TableElements(lua_State* state, Comparisons& comparisons)
        : m_state(state), m_comparisons(comparisons), m_hasOrder(!lua_isnil(state, kOrder)) {}

    // Whether the value at stack index `a` comes before the one at `b`, by the order function or by `<`. Indices below
    // zero count from the top as it is before the call.
    bool valueBefore(int a, int b) {
        m_comparisons.charge();
        if (!m_hasOrder) return lua_lessthan(m_state, a, b) != 0;
        const int top = lua_gettop(m_state);
        if (a < 0) a += top + 1;
        if (b < 0) b += top + 1;
        lua_pushvalue(m_state, kOrder);
        lua_pushvalue(m_state, a);
        lua_pushvalue(m_state, b);
        return called();
    }

    bool called() {
        lua_call(m_state, 2, 1);
        const bool result = lua_toboolean(m_state, -1) != 0;
        lua_pop(m_state, 1);
        return result;
    }

    // The steps of a partition's scans: whether element i comes before the held value, or after it. Where it does not,
    // the element is left on the stack for the exchange that follows.
    bool scannedBeforeHeld(std::int64_t i) {
        m_comparisons.charge();
        bool result;
        if (m_hasOrder) {
            lua_pushvalue(m_state, kOrder);
            read(i);
            lua_pushvalue(m_state, kHeld);
            result = called();
            if (!result) read(i);
        } else {
            read(i);
            result = lua_lessthan(m_state, -1, kHeld) != 0;
            if (result) lua_pop(m_state, 1);
        }
        return result;
    }

    bool heldScannedBefore(std::int64_t j) {
        m_comparisons.charge();
        bool result;
        if (m_hasOrder) {
            lua_pushvalue(m_state, kOrder);
            lua_pushvalue(m_state, kHeld);
            read(j);
            result = called();
            if (!result) read(j);
        } else {
            read(j);
            result = lua_lessthan(m_state, kHeld, -1) != 0;
            if (result) lua_pop(m_state, 1);
        }
        return result;
    }

    // Exchanges elements i and j, whose values are on top of the stack in that order, and pops them. Values that `<`
    // has compared are never nil.
    void exchangeScanned(std::int64_t i, std::int64_t j) {
        if (m_hasOrder && (lua_isnil(m_state, -1) || lua_isnil(m_state, -2))) {
            exchange(i, j, lua_gettop(m_state) - 1, lua_gettop(m_state));
            lua_pop(m_state, 2);
            return;
        }
        lua_rawseti(m_state, kTable, index(i));
        lua_rawseti(m_state, kTable, index(j));
    }

    bool before(std::int64_t i, std::int64_t j) {
        read(i);
        read(j);
        const bool result = valueBefore(-2, -1);
        lua_pop(m_state, 2);
        return result;
    }

    // Stores the value at stack index `atJ` into element i and the one at `atI` into element j. Only a new key can
    // fail to be stored, so a place that holds nil is written first: if that fails, nothing has moved yet.
    void exchange(std::int64_t i, std::int64_t j, int atI, int atJ) {
        if (lua_isnil(m_state, atI)) {
            lua_pushvalue(m_state, atJ);
            lua_rawseti(m_state, kTable, index(i));
            lua_pushvalue(m_state, atI);
            lua_rawseti(m_state, kTable, index(j));
        } else {
            lua_pushvalue(m_state, atI);
            lua_rawseti(m_state, kTable, index(j));
            lua_pushvalue(m_state, atJ);
            lua_rawseti(m_state, kTable, index(i));
        }
    }

    void swap(std::int64_t i, std::int64_t j) {
        read(i);
        read(j);
        exchange(i, j, lua_gettop(m_state) - 1, lua_gettop(m_state));
        lua_pop(m_state, 2);
    }

    // The held value is the pivot of a partition, or the element that a sift moves down the heap.
    void hold(std::int64_t i) {
        read(i);
        lua_replace(m_state, kHeld);
    }

    bool heldBefore(std::int64_t j) {
        read(j);
        const bool result = valueBefore(kHeld, -1);
        lua_pop(m_state, 1);
        return result;
    }

    void dropScanned() { lua_settop(m_state, kHeld); }

private:
    static int index(std::int64_t i) { return static_cast<int>(i); }
    void read(std::int64_t i) { lua_rawgeti(m_state, kTable, index(i)); }

    lua_State* m_state;
    Comparisons& m_comparisons;
    bool m_hasOrder;
};

// A table of numbers only, sorted by `<`, is sorted in a copy of its values, which `<` compares as the interpreter
// does, and written back whole once sorted: a stop before that leaves the table as it was.
class NumberElements {
public:
    NumberElements(double* values, Comparisons& comparisons) : m_values(values - 1), m_comparisons(comparisons) {}

    bool before(std::int64_t i, std::int64_t j) {
        m_comparisons.charge();
        return m_values[i] < m_values[j];
    }
    void swap(std::int64_t i, std::int64_t j) { std::swap(m_values[i], m_values[j]); }
    void hold(std::int64_t i) { m_held = m_values[i]; }
    bool heldBefore(std::int64_t j) {
        m_comparisons.charge();
        return m_held < m_values[j];
    }
    bool scannedBeforeHeld(std::int64_t i) {
        m_comparisons.charge();
        return m_values[i] < m_held;
    }
    bool heldScannedBefore(std::int64_t j) { return heldBefore(j); }
    void exchangeScanned(std::int64_t i, std::int64_t j) { swap(i, j); }
    void dropScanned() {}

private:
    double* m_values;  // from 1
    Comparisons& m_comparisons;
    double m_held = 0;
};

// Copies the table's elements into a block of the interpreter's, pushed above the held value, when they are all
// numbers and the copy fits well within the memory; nothing is left pushed otherwise.
double* copyNumbers(lua_State* state, LuaEngine& engine, std::int64_t size) {
    const auto bytes = static_cast<std::size_t>(size) * sizeof(double);
    if (engine.memoryInUse() + 2 * bytes > engine.limits().memoryBytes) return nullptr;
    lua_rawgeti(state, kTable, 1);
    const bool numbers = lua_type(state, -1) == LUA_TNUMBER;
    lua_pop(state, 1);
    if (!numbers) return nullptr;
    auto* values = static_cast<double*>(lua_newuserdata(state, bytes));
    for (std::int64_t i = 0; i < size; ++i) {
        lua_rawgeti(state, kTable, static_cast<int>(i + 1));
        if (lua_type(state, -1) != LUA_TNUMBER) {
            lua_settop(state, kHeld);
            return nullptr;
        }
        values[i] = lua_tonumber(state, -1);
        lua_pop(state, 1);
    }
    return values;
}

int sort(lua_State* state) {
    luaL_checktype(state, kTable, LUA_TTABLE);
    if (!lua_isnoneornil(state, kOrder)) luaL_checktype(state, kOrder, LUA_TFUNCTION);
    const auto size = static_cast<std::int64_t>(lua_objlen(state, kTable));
    lua_settop(state, kHeld);
    luaL_checkstack(state, kMostSlots, "too many elements to sort");
    if (size < 2) return 0;
    LuaEngine& engine = *static_cast<LuaEngine*>(lua_touserdata(state, lua_upvalueindex(1)));
    Comparisons comparisons(state, engine);
    if (double* values = lua_isnil(state, kOrder) ? copyNumbers(state, engine, size) : nullptr) {
        NumberElements elements(values, comparisons);
        IntroSort(elements).sort(size);
        for (std::int64_t i = 0; i < size; ++i) {
            lua_pushnumber(state, values[i]);
            lua_rawseti(state, kTable, static_cast<int>(i + 1));
        }
        return 0;
    }
    // Every element meets the pivot in the first partition, so a sort that fails where `<` or the order function
    // cannot compare two of them mostly fails there. Taken as plain Lua takes it, it fails at the same two elements, in
    // the same words. One partition is all that an order made against that pivot can spoil.
    TableElements elements(state, comparisons);
    IntroSort(elements, true).sort(size);
    return 0;
}

}  // namespace

void openSortFunction(lua_State* state, LuaEngine& engine) {
    lua_pushlightuserdata(state, &engine);
    lua_pushcclosure(state, sort, 1);
    lua_setfield(state, -2, "sort");
}

}  // namespace luahelper
