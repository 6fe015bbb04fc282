#include "App/Script/Patterns.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "App/Script/LuaEngine.h"

namespace luahelper {
namespace {

constexpr int kMostCaptures = 32;
// Past this nesting a pattern is refused, well before the native stack could run out.
constexpr int kDeepest = 200;
// Steps are paid to the call's instructions in batches, so that a step costs no more than counting it.
constexpr std::uint64_t kStepBatch = 1000;
// Comparing this many bytes at once counts as one step.
constexpr std::size_t kBytesPerStep = 32;
// As does adding this many to a result, whose buffer copies them again as it grows.
constexpr std::size_t kAddedBytesPerStep = 8;
constexpr char kEscape = '%';
// A pattern without these is searched for as plain text.
constexpr auto kSpecials = "^$*+?.([%-";

// The length of a capture that is still open, and the length that marks a position capture.
constexpr std::ptrdiff_t kOpen = -1;
constexpr std::ptrdiff_t kPosition = -2;

unsigned char byte(char c) {
    return static_cast<unsigned char>(c);
}

// Each function holds the engine as its first upvalue, which is quicker to reach than the registry.
LuaEngine& engineOf(lua_State* state) {
    return *static_cast<LuaEngine*>(lua_touserdata(state, lua_upvalueindex(1)));
}

struct Capture {
    const char* start;
    std::ptrdiff_t length;
};

// The search of one pattern in one subject. The pattern ends at its first zero byte, as the language has it. Errors of
// the interpreter unwind this without running destructors, so it holds nothing that needs one.
class Matcher {
public:
    Matcher(lua_State* state, const char* subject, std::size_t size, const char* pattern)
        : m_state(state),
          m_engine(engineOf(state)),
          m_subject(subject),
          m_subjectEnd(subject + size),
          m_patternEnd(pattern + std::strlen(pattern)) {}

    const char* subjectEnd() const { return m_subjectEnd; }

    // The end of the match of the pattern that begins at `s`, or nullptr.
    const char* matchAt(const char* s, const char* p) {
        m_level = 0;
        m_depth = 0;
        return match(s, p);
    }

    // The first place from `from` where the text stands as it is, or nullptr.
    const char* findText(const char* from, const char* text, std::size_t size);

    // Pushes the captures of the last match, or the whole match from `s` to `e` when there are none and `s` is given.
    int pushCaptures(const char* s, const char* e);
    void pushCapture(int index, const char* s, const char* e);
    // Adds what replaces the match from `s` to `e`, as the value at the stack index `replacement` gives it.
    void addReplacement(luaL_Buffer* out, const char* s, const char* e, int replacement);

    // Charges what is left to pay; raises the stop once the call has run past its time.
    void pay();
    // Raises the error, once the steps that led to it are paid, so that failing searches are no cheaper.
    void fail(const char* error);

private:
    void step(std::uint64_t steps = 1) {
        m_unpaid += steps;
        if (m_unpaid >= kStepBatch) pay();
    }

    const char* match(const char* s, const char* p);
    const char* itemEnd(const char* p);
    bool matchesItem(unsigned char c, const char* p, const char* end) const;
    bool inSet(unsigned char c, const char* p, const char* close) const;
    const char* longest(const char* s, const char* p, const char* end);
    const char* shortest(const char* s, const char* p, const char* end);
    const char* openCapture(const char* s, const char* p, std::ptrdiff_t length);
    const char* closeCapture(const char* s, const char* p);
    const char* balanced(const char* s, const char* p);
    const char* repeated(const char* s, char digit);
    void addExpanded(luaL_Buffer* out, const char* s, const char* e, int replacement);
    void addCapture(luaL_Buffer* out, int index, const char* s, const char* e);
    void addText(luaL_Buffer* out, const char* text, std::size_t size);

    lua_State* m_state;
    LuaEngine& m_engine;
    const char* m_subject;
    const char* m_subjectEnd;
    const char* m_patternEnd;
    int m_level = 0;
    int m_depth = 0;
    std::uint64_t m_unpaid = 0;
    Capture m_captures[kMostCaptures];  // those below m_level are set
};

bool inClass(unsigned char c, unsigned char name) {
    // Classes are named by ASCII letters, the complement by the capital.
    const bool complement = name >= 'A' && name <= 'Z';
    bool in = false;
    switch (complement ? name - 'A' + 'a' : name) {
        case 'a': in = std::isalpha(c); break;
        case 'c': in = std::iscntrl(c); break;
        case 'd': in = std::isdigit(c); break;
        case 'l': in = std::islower(c); break;
        case 'p': in = std::ispunct(c); break;
        case 's': in = std::isspace(c); break;
        case 'u': in = std::isupper(c); break;
        case 'w': in = std::isalnum(c); break;
        case 'x': in = std::isxdigit(c); break;
        case 'z': in = c == 0; break;
        default: return name == c;  // an escaped character stands for itself
    }
    return complement ? !in : in;
}

void Matcher::pay() {
    if (!m_engine.spend(std::exchange(m_unpaid, 0))) LuaEngine::raiseStop(m_state);
}

void Matcher::fail(const char* error) {
    pay();
    luaL_error(m_state, "%s", error);
}

// Matches item after item; an item that may match in more than one way tries them in a call of its own.
const char* Matcher::match(const char* s, const char* p) {
    if (++m_depth > kDeepest) fail("pattern too complex");
    const char* result = nullptr;
    for (;;) {
        step();
        if (p == m_patternEnd) {
            result = s;
            break;
        }
        if (*p == '(') {
            result = p[1] == ')' ? openCapture(s, p + 2, kPosition) : openCapture(s, p + 1, kOpen);
            break;
        }
        if (*p == ')') {
            result = closeCapture(s, p + 1);
            break;
        }
        // '$' anchors only at the very end of the pattern; elsewhere it is a character.
        if (*p == '$' && p + 1 == m_patternEnd) {
            if (s == m_subjectEnd) result = s;
            break;
        }
        if (*p == kEscape && p[1] == 'b') {
            s = balanced(s, p + 2);
            if (!s) break;
            p += 4;
            continue;
        }
        if (*p == kEscape && p[1] == 'f') {
            p += 2;
            if (*p != '[') fail("missing '[' after '%f' in pattern");
            const char* end = itemEnd(p);
            const unsigned char before = s == m_subject ? 0 : byte(s[-1]);
            const unsigned char after = s < m_subjectEnd ? byte(*s) : 0;
            if (inSet(before, p, end - 1) || !inSet(after, p, end - 1)) break;
            p = end;
            continue;
        }
        if (*p == kEscape && std::isdigit(byte(p[1]))) {
            s = repeated(s, p[1]);
            if (!s) break;
            p += 2;
            continue;
        }
        const char* end = itemEnd(p);
        const bool here = s < m_subjectEnd && matchesItem(byte(*s), p, end);
        // The byte after the item is the pattern's closing zero at its end.
        if (*end == '?') {
            if (here && (result = match(s + 1, end + 1))) break;
            p = end + 1;
            continue;
        }
        if (*end == '*') {
            result = longest(s, p, end);
            break;
        }
        if (*end == '+') {
            if (here) result = longest(s + 1, p, end);
            break;
        }
        if (*end == '-') {
            result = shortest(s, p, end);
            break;
        }
        if (!here) break;
        ++s;
        p = end;
    }
    --m_depth;
    return result;
}

// Where the single-character item at `p` ends: a character, an escape, or a set.
const char* Matcher::itemEnd(const char* p) {
    const char first = *p++;
    if (first == kEscape) {
        if (p == m_patternEnd) fail("malformed pattern (ends with '%')");
        return p + 1;
    }
    if (first != '[') return p;
    if (*p == '^') ++p;
    // The first member may be ']' itself, and an escaped ']' is a member too.
    do {
        if (p == m_patternEnd) fail("malformed pattern (missing ']')");
        const char member = *p++;
        if (member == kEscape && p < m_patternEnd) ++p;
    } while (*p != ']');
    return p + 1;
}

bool Matcher::matchesItem(unsigned char c, const char* p, const char* end) const {
    switch (*p) {
        case '.': return true;
        case kEscape: return inClass(c, byte(p[1]));
        case '[': return inSet(c, p, end - 1);
        default: return byte(*p) == c;
    }
}

// Whether the character is in the set from '[' at `p` to its ']' at `close`.
bool Matcher::inSet(unsigned char c, const char* p, const char* close) const {
    bool complement = false;
    if (*++p == '^') {
        complement = true;
        ++p;
    }
    for (; p < close; ++p) {
        if (*p == kEscape) {
            ++p;
            if (inClass(c, byte(*p))) return !complement;
        } else if (p[1] == '-' && p + 2 < close) {
            if (byte(p[0]) <= c && c <= byte(p[2])) return !complement;
            p += 2;
        } else if (byte(*p) == c) {
            return !complement;
        }
    }
    return complement;
}

// As many of the item as there are, then one fewer at a time until the rest of the pattern matches.
const char* Matcher::longest(const char* s, const char* p, const char* end) {
    std::ptrdiff_t count = 0;
    while (s + count < m_subjectEnd && matchesItem(byte(s[count]), p, end)) {
        step();
        ++count;
    }
    for (; count >= 0; --count) {
        if (const char* matched = match(s + count, end + 1)) return matched;
    }
    return nullptr;
}

// As few of the item as let the rest of the pattern match.
const char* Matcher::shortest(const char* s, const char* p, const char* end) {
    for (;;) {
        if (const char* matched = match(s, end + 1)) return matched;
        if (s == m_subjectEnd || !matchesItem(byte(*s), p, end)) return nullptr;
        ++s;
    }
}

const char* Matcher::openCapture(const char* s, const char* p, std::ptrdiff_t length) {
    if (m_level >= kMostCaptures) fail("too many captures");
    m_captures[m_level] = {s, length};
    ++m_level;
    const char* matched = match(s, p);
    if (!matched) --m_level;
    return matched;
}

const char* Matcher::closeCapture(const char* s, const char* p) {
    int open = m_level - 1;
    while (open >= 0 && m_captures[open].length != kOpen) --open;
    if (open < 0) fail("invalid pattern capture");
    m_captures[open].length = s - m_captures[open].start;
    const char* matched = match(s, p);
    if (!matched) m_captures[open].length = kOpen;
    return matched;
}

// %bxy: from an x to the y that balances it.
const char* Matcher::balanced(const char* s, const char* p) {
    if (p + 1 >= m_patternEnd) fail("unbalanced pattern");
    if (s == m_subjectEnd || *s != p[0]) return nullptr;
    int open = 1;
    for (const char* at = s + 1; at < m_subjectEnd; ++at) {
        step();
        if (*at == p[1]) {
            if (--open == 0) return at + 1;
        } else if (*at == p[0]) {
            ++open;
        }
    }
    return nullptr;
}

// %1 to %9: the text of that capture again.
const char* Matcher::repeated(const char* s, char digit) {
    const int index = digit - '1';
    if (index < 0 || index >= m_level || m_captures[index].length == kOpen) {
        fail("invalid capture index");
    }
    const auto [start, length] = m_captures[index];
    // A position has no text to repeat.
    if (length < 0 || m_subjectEnd - s < length) return nullptr;
    step(static_cast<std::uint64_t>(length) / kBytesPerStep);
    return std::memcmp(start, s, static_cast<std::size_t>(length)) == 0 ? s + length : nullptr;
}

const char* Matcher::findText(const char* from, const char* text, std::size_t size) {
    if (size == 0) return from;
    const std::uint64_t comparison = 1 + size / kBytesPerStep;
    for (const char* at = from; static_cast<std::size_t>(m_subjectEnd - at) >= size; ++at) {
        const char* scanned = at;
        at = static_cast<const char*>(std::memchr(at, text[0], static_cast<std::size_t>(m_subjectEnd - at) - size + 1));
        // The bytes passed over on the way to a candidate count as well as the comparisons there.
        step(static_cast<std::uint64_t>((at ? at : m_subjectEnd) - scanned) / kBytesPerStep);
        if (!at) return nullptr;
        step(comparison);
        if (std::memcmp(at + 1, text + 1, size - 1) == 0) return at;
    }
    return nullptr;
}

void Matcher::pushCapture(int index, const char* s, const char* e) {
    if (index >= m_level) {
        if (index != 0) fail("invalid capture index");
        lua_pushlstring(m_state, s, static_cast<std::size_t>(e - s));
        return;
    }
    const auto [start, length] = m_captures[index];
    if (length == kOpen) fail("unfinished capture");
    if (length == kPosition) {
        lua_pushinteger(m_state, start - m_subject + 1);
    } else {
        lua_pushlstring(m_state, start, static_cast<std::size_t>(length));
    }
}

int Matcher::pushCaptures(const char* s, const char* e) {
    const int count = m_level == 0 && s ? 1 : m_level;
    pay();
    luaL_checkstack(m_state, count, "too many captures");
    for (int i = 0; i < count; ++i) pushCapture(i, s, e);
    return count;
}

// A replacement text, in which %0 is the whole match, %1 to %9 the captures and '%' before anything else that thing.
// Every byte that it adds counts, so that a short replacement that repeats a long capture is no cheaper.
void Matcher::addExpanded(luaL_Buffer* out, const char* s, const char* e, int replacement) {
    std::size_t size = 0;
    const char* text = lua_tolstring(m_state, replacement, &size);
    const char* const end = text + size;
    while (text < end) {
        const char* escape = static_cast<const char*>(std::memchr(text, kEscape, static_cast<std::size_t>(end - text)));
        addText(out, text, static_cast<std::size_t>((escape ? escape : end) - text));
        if (!escape) break;
        // A '%' at the very end stands before the text's closing zero.
        const char next = escape[1];
        text = escape + 2;
        if (!std::isdigit(byte(next))) {
            luaL_addchar(out, next);
        } else if (next == '0') {
            addText(out, s, static_cast<std::size_t>(e - s));
        } else {
            addCapture(out, next - '1', s, e);
        }
    }
}

void Matcher::addText(luaL_Buffer* out, const char* text, std::size_t size) {
    step(1 + size / kAddedBytesPerStep);
    luaL_addlstring(out, text, size);
}

// As pushCapture, straight into the buffer.
void Matcher::addCapture(luaL_Buffer* out, int index, const char* s, const char* e) {
    if (index >= m_level) {
        if (index != 0) fail("invalid capture index");
        addText(out, s, static_cast<std::size_t>(e - s));
        return;
    }
    const auto [start, length] = m_captures[index];
    if (length == kOpen) fail("unfinished capture");
    if (length == kPosition) {
        step();
        lua_pushinteger(m_state, start - m_subject + 1);
        luaL_addvalue(out);
    } else {
        addText(out, start, static_cast<std::size_t>(length));
    }
}

// A table is looked up by the first capture and a function called with them all; false or nil keeps the match.
void Matcher::addReplacement(luaL_Buffer* out, const char* s, const char* e, int replacement) {
    const int kind = lua_type(m_state, replacement);
    if (kind == LUA_TSTRING || kind == LUA_TNUMBER) {
        addExpanded(out, s, e, replacement);
        return;
    }
    // What the script does from here on counts for itself.
    pay();
    if (kind == LUA_TFUNCTION) {
        lua_pushvalue(m_state, replacement);
        lua_call(m_state, pushCaptures(s, e), 1);
    } else {
        pushCapture(0, s, e);
        lua_gettable(m_state, replacement);
    }
    if (!lua_toboolean(m_state, -1)) {
        lua_pop(m_state, 1);
        lua_pushlstring(m_state, s, static_cast<std::size_t>(e - s));
    } else if (!lua_isstring(m_state, -1)) {
        luaL_error(m_state, "invalid replacement value (a %s)", luaL_typename(m_state, -1));
    }
    step(lua_objlen(m_state, -1) / kAddedBytesPerStep);
    luaL_addvalue(out);
}

// A 1-based position, from the end when negative, as an offset into the subject.
std::ptrdiff_t offsetOf(lua_Integer position, std::size_t size) {
    const auto length = static_cast<std::ptrdiff_t>(size);
    if (position < 0) position += length + 1;
    return std::clamp<std::ptrdiff_t>(position - 1, 0, length);
}

int findOrMatch(lua_State* state, bool find) {
    std::size_t size = 0;
    std::size_t patternSize = 0;
    const char* subject = luaL_checklstring(state, 1, &size);
    const char* pattern = luaL_checklstring(state, 2, &patternSize);
    const std::ptrdiff_t from = offsetOf(luaL_optinteger(state, 3, 1), size);
    Matcher matcher(state, subject, size, pattern);
    if (find && (lua_toboolean(state, 4) || !std::strpbrk(pattern, kSpecials))) {
        const char* found = matcher.findText(subject + from, pattern, patternSize);
        matcher.pay();
        if (!found) {
            lua_pushnil(state);
            return 1;
        }
        lua_pushinteger(state, found - subject + 1);
        lua_pushinteger(state, found - subject + static_cast<std::ptrdiff_t>(patternSize));
        return 2;
    }
    const bool anchored = *pattern == '^';
    const char* p = pattern + (anchored ? 1 : 0);
    const char* s = subject + from;
    do {
        if (const char* e = matcher.matchAt(s, p)) {
            matcher.pay();
            if (!find) return matcher.pushCaptures(s, e);
            lua_pushinteger(state, s - subject + 1);
            lua_pushinteger(state, e - subject);
            return 2 + matcher.pushCaptures(nullptr, nullptr);
        }
    } while (s++ < matcher.subjectEnd() && !anchored);
    matcher.pay();
    lua_pushnil(state);
    return 1;
}

int find(lua_State* state) {
    return findOrMatch(state, true);
}

int match(lua_State* state) {
    return findOrMatch(state, false);
}

// The iterator of gmatch, with the subject, the pattern and where to go on as its upvalues after the engine. A '^'
// anchors nothing here. After an empty match the search goes on one character later.
int nextMatch(lua_State* state) {
    std::size_t size = 0;
    const char* subject = lua_tolstring(state, lua_upvalueindex(2), &size);
    const char* pattern = lua_tostring(state, lua_upvalueindex(3));
    Matcher matcher(state, subject, size, pattern);
    for (auto at = static_cast<std::size_t>(lua_tointeger(state, lua_upvalueindex(4))); at <= size; ++at) {
        const char* s = subject + at;
        if (const char* e = matcher.matchAt(s, pattern)) {
            lua_pushinteger(state, e - subject + (e == s ? 1 : 0));
            lua_replace(state, lua_upvalueindex(4));
            matcher.pay();
            return matcher.pushCaptures(s, e);
        }
    }
    matcher.pay();
    return 0;
}

int gmatch(lua_State* state) {
    luaL_checkstring(state, 1);
    luaL_checkstring(state, 2);
    lua_settop(state, 2);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_pushinteger(state, 0);
    lua_pushcclosure(state, nextMatch, 4);
    return 1;
}

int gsub(lua_State* state) {
    std::size_t size = 0;
    const char* subject = luaL_checklstring(state, 1, &size);
    const char* pattern = luaL_checkstring(state, 2);
    const int replacement = lua_type(state, 3);
    // The count is an int, as the language reads it: one past its range is negative.
    const int most = luaL_optint(state, 4, static_cast<int>(size) + 1);
    luaL_argcheck(state,
                  replacement == LUA_TNUMBER || replacement == LUA_TSTRING || replacement == LUA_TFUNCTION ||
                      replacement == LUA_TTABLE,
                  3, "string/function/table expected");
    luaL_Buffer out;
    luaL_buffinit(state, &out);
    Matcher matcher(state, subject, size, pattern);
    const bool anchored = *pattern == '^';
    const char* p = pattern + (anchored ? 1 : 0);
    const char* s = subject;
    int count = 0;
    while (count < most) {
        const char* e = matcher.matchAt(s, p);
        if (e) {
            ++count;
            matcher.addReplacement(&out, s, e, 3);
        }
        if (e && e > s) {
            s = e;
        } else if (s < matcher.subjectEnd()) {
            luaL_addchar(&out, *s++);
        } else {
            break;
        }
        if (anchored) break;
    }
    luaL_addlstring(&out, s, static_cast<std::size_t>(matcher.subjectEnd() - s));
    matcher.pay();
    luaL_pushresult(&out);
    lua_pushinteger(state, count);
    return 2;
}

}  // namespace

void openPatternFunctions(lua_State* state, LuaEngine& engine) {
    const luaL_Reg functions[] = {{"find", find}, {"match", match}, {"gmatch", gmatch}, {"gsub", gsub}};
    const auto push = [&](lua_CFunction function) {
        lua_pushlightuserdata(state, &engine);
        lua_pushcclosure(state, function, 1);
    };
    for (const auto& [name, function] : functions) {
        push(function);
        lua_setfield(state, -2, name);
    }
    // The old name of gmatch, where the library still has it.
    lua_getfield(state, -1, "gfind");
    const bool hasOldName = !lua_isnil(state, -1);
    lua_pop(state, 1);
    if (hasOldName) {
        push(gmatch);
        lua_setfield(state, -2, "gfind");
    }
}

}  // namespace luahelper
