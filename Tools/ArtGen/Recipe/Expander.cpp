/*
 * Turns parsed recipes into finished resources, with variables, loops, conditions and style calls
 * all worked out. `Expander::run` first collects the styles and global settings, then sends every
 * other statement through `expand`, which acts on the control commands and copies the rest with
 * their words replaced by values and their blocks expanded. Scopes are chained, so an inner block
 * sees the names around it. Finally `expandRecipes` rejects duplicate names and gives each `use`
 * its picture. Styles are kept as pointers into the recipes, which must therefore stay in place
 * during the run.
 */
#include "Tools/ArtGen/Recipe/Expander.h"

#include "Tools/ArtGen/Recipe/Scope.h"

#include <algorithm>

namespace artgen {
namespace {

// Limits both style calls and pictures that use pictures, where it is the only thing that stops a
// cycle.
constexpr int kMaxNesting = 40;

using Statements = std::vector<Statement>;

// The block handed to a style, which the style's `content` command puts in.
struct Content {
    // The references point to the call being expanded, so a `Content` must not outlive
    // `expandStyle`.
    const Statements& block;
    const Scope& scope;
    // What `content` means inside the handed block itself: the block given to the style that
    // surrounds the call, or null if there is none.
    const Content* outer;
};

// Replaces each {name or formula} and each \n.
std::string interpolate(const Statement& at, std::string text, const Scope& scope) {
    for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) at.fail("a brace is not closed in '" + text + "'");
        const std::string inner = text.substr(open + 1, close - open - 1);
        if (!scope.find(inner) && !scope.calculate(inner)) at.fail("'" + inner + "' has no value");
        const std::string value = scope.resolve(inner);
        text.replace(open, close - open + 1, value);
        // The search goes on behind the inserted value, so braces within a value are not replaced
        // again. With n at 3, `leaf{n}` becomes `leaf3`.
        open += value.size();
    }
    for (size_t found = 0; (found = text.find("\\n")) != std::string::npos;) text.replace(found, 2, "\n");
    return text;
}

std::string valueOf(const Statement& at, const Word& word, const Scope& scope) {
    const std::string text = interpolate(at, word.text, scope);
    if (word.quoted) return text;
    std::string value;
    // Each part between commas is looked up by itself: with a at 5, `a,10` becomes `5,10`. Quoted
    // words have already returned, so their commas and names stay plain text.
    for (const auto& part : split(text, ',')) value += scope.resolve(part) + ',';
    value.pop_back();
    return value;
}

// The statement without its block, every word replaced by its value.
Statement resolved(const Statement& source, const Scope& scope) {
    Statement result;
    result.place = source.place;
    result.command = source.command;
    // The drawing code has no scope, so the statement carries the size of the frame it stands in.
    // For a `frame` or `area` that is the size around it, not the one it sets for its block;
    // outside any frame it is 0.
    result.frameWidth = scope.calculate("w").value_or(0);
    result.frameHeight = scope.calculate("h").value_or(0);
    for (const auto& word : source.arguments) result.arguments.push_back({valueOf(source, word, scope), word.quoted});
    for (const auto& [key, word] : source.options) {
        result.options.push_back({key, {valueOf(source, word, scope), word.quoted}});
    }
    return result;
}

// Commands that give their block a new size state it in their last two arguments.
void enterFrame(const Statement& statement, Scope& scope) {
    // Gives the index of the width, with the height right after it: `picture leaf.png 200 100`
    // sets w to 200 and h to 100.
    static const std::map<std::string, size_t> kWidthArgument{{"picture", 1}, {"frame", 1}, {"area", 2}};
    const auto found = kWidthArgument.find(statement.command);
    if (found == kWidthArgument.end()) return;
    scope.set("w", numberText(statement.number(found->second)));
    scope.set("h", numberText(statement.number(found->second + 1)));
}

// For scopes that are not chained to the one they are used from, and so would not see its size.
void copyFrame(const Scope& from, Scope& to) {
    for (const char* name : {"w", "h"}) {
        if (const std::string* value = from.find(name)) to.set(name, *value);
    }
}

// The values after `in`, with each range a..b written out.
std::vector<std::string> loopValues(const Statement& loop, size_t first, const Scope& scope) {
    std::vector<std::string> values;
    for (size_t i = first; i < loop.arguments.size(); ++i) {
        const Word& word = loop.arguments[i];
        const size_t dots = word.quoted ? std::string::npos : word.text.find("..");
        if (dots == std::string::npos) {
            values.push_back(valueOf(loop, word, scope));
            continue;
        }
        const double last = loop.toNumber(scope.resolve(word.text.substr(dots + 2)));
        // Both ends count and the step is 1: `1..4` gives 1, 2, 3, 4, and `0.5..2` gives 0.5 and
        // 1.5. A range that runs backwards gives nothing.
        for (double n = loop.toNumber(scope.resolve(word.text.substr(0, dots))); n <= last; ++n) {
            values.push_back(numberText(n));
        }
    }
    return values;
}

class Expander {
public:
    Statements run(const Statements& recipes) {
        // Definitions are collected before anything is expanded, so a style may be used above its
        // definition or in another recipe file.
        for (const auto& statement : recipes) define(statement);
        Statements resources;
        for (const auto& statement : recipes) {
            if (statement.command != "style" && statement.command != "set") {
                expand(statement, m_globals, nullptr, resources);
            }
        }
        return resources;
    }

private:
    void define(const Statement& statement) {
        if (statement.command == "style") {
            const auto [entry, added] = m_styles.emplace(statement.text(0), &statement);
            if (!added) statement.fail("'" + entry->first + "' is already defined at " + entry->second->place);
        } else if (statement.command == "set") {
            for (const auto& [name, value] : statement.options) {
                // A global may be set once, whereas a `set` inside a block may change a value. All
                // names are checked before the first is assigned. A value can use globals from
                // earlier statements, but not from later ones.
                if (m_globals.find(name)) statement.fail("'" + name + "' is already set");
            }
            assign(statement, m_globals);
        }
    }

    static void assign(const Statement& statement, Scope& scope) {
        if (!statement.arguments.empty()) statement.fail("write name=value");
        for (const auto& [name, word] : statement.options) scope.set(name, valueOf(statement, word, scope));
    }

    // Takes the scope by value: a `set` in the block affects the statements after it there, and is
    // gone when the block ends.
    void expandBlock(const Statements& block, Scope scope, const Content* content, Statements& out) {
        for (const auto& statement : block) expand(statement, scope, content, out);
    }

    void expand(const Statement& statement, Scope& scope, const Content* content, Statements& out) {
        if (statement.command == "set") {
            assign(statement, scope);
        } else if (statement.command == "for") {
            expandLoop(statement, scope, content, out);
        } else if (statement.command == "if") {
            if (resolved(statement, scope).number(0) != 0) expandBlock(statement.block, Scope(&scope), content, out);
        } else if (statement.command == "content") {
            if (!content) statement.fail("only a style has content");
            // The block belongs to the caller, so its names are looked up where the style was
            // called and the style's parameters stay hidden from it. Only the size comes from the
            // place of the `content` command, so a style can put the block into a smaller area.
            Scope inner(&content->scope);
            copyFrame(scope, inner);
            // Passing the outer content on, instead of the current one, keeps a `content` inside
            // the block from inserting that same block again.
            expandBlock(content->block, inner, content->outer, out);
        } else if (m_styles.contains(statement.command)) {
            expandStyle(statement, scope, content, out);
        } else {
            // The statement's own words are resolved before `enterFrame`, so they still see the
            // surrounding size; its block then sees the new one. The children go into the
            // statement's block, not into `out`.
            Statement result = resolved(statement, scope);
            Scope inner(&scope);
            enterFrame(result, inner);
            expandBlock(statement.block, inner, content, result.block);
            out.push_back(std::move(result));
        }
    }

    void expandLoop(const Statement& loop, const Scope& scope, const Content* content, Statements& out) {
        // The position of `in` is also the number of names. `for x y in 1 2 3 4` has two, and so
        // runs twice: with 1 and 2 at index 0, then with 3 and 4 at index 1.
        const size_t names = std::ranges::find(loop.arguments, "in", &Word::text) - loop.arguments.begin();
        if (names == 0 || names == loop.arguments.size()) loop.fail("write: for NAME... in VALUE...");
        const auto values = loopValues(loop, names + 1, scope);
        if (values.size() % names != 0) loop.fail("the values do not make whole rows of " + std::to_string(names));
        for (size_t row = 0; row < values.size() / names; ++row) {
            Scope inner(&scope);
            inner.set("index", std::to_string(row));
            for (size_t i = 0; i < names; ++i) inner.set(loop.text(i), values[row * names + i]);
            expandBlock(loop.block, inner, content, out);
        }
    }

    void expandStyle(const Statement& call, const Scope& scope, const Content* content, Statements& out) {
        // Counts the calls that are open now, not all calls made, since each one is taken off
        // again at the end.
        if (++m_nesting > kMaxNesting) call.fail("the style calls itself without end");
        const Statement& style = *m_styles.at(call.command);
        const Content handed{call.block, scope, content};
        const size_t first = out.size();
        // The arguments are resolved in the caller's scope first, so the style receives values and
        // not names it could not look up.
        expandBlock(style.block, bindParameters(style, resolved(call, scope), scope), &handed, out);
        // Puts the place of the call before that of the statement. With nested styles the inner
        // call is added first, so the chain reads from the outermost call inwards.
        for (size_t i = first; i < out.size(); ++i) out[i].place = call.place + " > " + out[i].place;
        --m_nesting;
    }

    // Arguments fill the style's parameters in order; those with a default may also be given by name.
    Scope bindParameters(const Statement& style, const Statement& call, const Scope& caller) const {
        std::string optional;
        for (const auto& [name, fallback] : style.options) optional += name + ' ';
        // The first argument of a style's definition is its name, hence the 1 taken off.
        // Parameters with a default are counted too, as they can be filled by position.
        call.accept(style.arguments.size() - 1 + style.options.size(), {optional});
        // Chained to the globals and not to the caller, so apart from w and h a style sees nothing
        // of the caller that it was not given.
        Scope scope(&m_globals);
        copyFrame(caller, scope);
        size_t next = 0;
        for (size_t i = 1; i < style.arguments.size(); ++i) scope.set(style.text(i), call.text(next++));
        for (const auto& [name, fallback] : style.options) {
            // For `style leaf size color=red`, both `leaf 10 blue` and `leaf 10 color=blue` set
            // color to blue, and `leaf 10` leaves it red.
            if (next < call.arguments.size()) {
                scope.set(name, call.text(next++));
            } else {
                // The default is worked out in the new scope, so it may refer to parameters bound
                // before it.
                scope.set(name, call.has(name) ? call.option(name, "") : valueOf(style, fallback, scope));
            }
        }
        return scope;
    }

    Scope m_globals;
    std::map<std::string, const Statement*> m_styles;
    int m_nesting = 0;
};

using ResourcesByName = std::map<std::string, Statement>;

// Gives each `use` a copy of the picture it names, so that a change of that picture reaches its users.
void linkPictures(Statement& statement, const ResourcesByName& resources, int nesting) {
    if (statement.command == "use") {
        const auto found = resources.find(statement.text(0));
        if (found == resources.end() || found->second.command != "picture") {
            statement.fail("there is no picture '" + statement.text(0) + "'");
        }
        // `nesting` is passed by value and counts the depth of one chain, so a picture may have
        // many uses side by side.
        if (++nesting > kMaxNesting) statement.fail("the picture uses itself");
        // The copy comes from the map with its own uses still unlinked; the loop below goes on
        // into it and links them.
        statement.block = {found->second};
    }
    for (auto& child : statement.block) linkPictures(child, resources, nesting);
}

}  // namespace

std::vector<Statement> expandRecipes(const std::vector<Statement>& recipes) {
    Statements resources = Expander().run(recipes);
    ResourcesByName byName;
    for (const auto& resource : resources) {
        // The map keeps copies made before any linking, so the order in which the resources are
        // linked makes no difference. Names must be unique across all kinds of resource, not just
        // among pictures.
        const auto [entry, added] = byName.emplace(resource.text(0), resource);
        if (!added) resource.fail("'" + entry->first + "' is already made at " + entry->second.place);
    }
    for (auto& resource : resources) linkPictures(resource, byName, 0);
    return resources;
}

}  // namespace artgen
