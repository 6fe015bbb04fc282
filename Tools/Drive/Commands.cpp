/*
 * Turns lines of text into calls on the driver. Each line becomes a stream of words: the first
 * picks an entry from a table, and the entry reads its own arguments from the rest as it needs
 * them. Mistakes in a line and failures of the game both travel as a DriveError, to which the
 * outer loop adds the line's number and text before it stops the script.
 */
#include "Tools/Drive/Commands.h"

#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "Engine/Core/Format.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/TappingPlayer.h"

const char* const kCommandHelp = R"(Commands on standard input, one a line (the origin is at the bottom left):
  wait SECONDS        let game time pass
  tap X Y             tap a point
  tap "TEXT"          tap the label with that text or the picture with that name
  drag X Y X Y        drag from one point to another
  type "TEXT"         type into the edit box that has the keyboard
  back                press the back key
  expect "TEXT"       wait up to 60 game seconds for a label or a picture
  play TILES          play the Changsha hand by taps until TILES are left in the wall
  finish              play the Changsha hand by taps until its result is up
  dump                list the texts and pictures on screen, with their boxes
  shot FILE.png       save a picture of the screen)";

namespace {

// The words after a command's name.
class Arguments {
public:
    explicit Arguments(std::istream& words) : m_words(words) {}

    // Skips the spaces and looks at the next character without taking it, so that text() or
    // point() can still read the whole argument.
    bool isText() { return (m_words >> std::ws).peek() == '"'; }

    std::string text() {
        std::string value;
        // Within quotes a backslash keeps a quote as part of the text. A text without an opening
        // quote is read as a single word.
        if (!(m_words >> std::quoted(value))) throw DriveError("a text is missing");
        return value;
    }

    float number() {
        float value = 0;
        if (!(m_words >> value)) throw DriveError("a number is missing");
        return value;
    }

    // Braces evaluate from left to right, so X is read before Y.
    engine::Vec2 point() { return {number(), number()}; }

private:
    std::istream& m_words;
};

using Command = void (*)(Driver&, Arguments&, std::ostream&);

const std::map<std::string, Command> kCommands{
    {"wait", [](Driver& game, Arguments& with, std::ostream&) { game.wait(with.number()); }},
    {"tap", [](Driver& game, Arguments& with,
               std::ostream&) { with.isText() ? game.tap(with.text()) : game.tap(with.point()); }},
    {"drag",
     [](Driver& game, Arguments& with, std::ostream&) {
         // Read in a statement of its own: the order in which a call evaluates its arguments is
         // not fixed, and both points come from the same stream.
         const auto from = with.point();
         game.drag(from, with.point());
     }},
    {"type", [](Driver& game, Arguments& with, std::ostream&) { game.type(with.text()); }},
    {"back", [](Driver& game, Arguments&, std::ostream&) { game.back(); }},
    {"expect", [](Driver& game, Arguments& with, std::ostream&) { game.expect(with.text()); }},
    {"play", [](Driver& game, Arguments& with,
                std::ostream&) { TappingPlayer(game).playUntilWallHas(static_cast<int>(with.number())); }},
    {"finish", [](Driver& game, Arguments&, std::ostream&) { TappingPlayer(game).playToResult(); }},
    {"dump", [](Driver& game, Arguments&, std::ostream& output) { output << game.dump() << std::flush; }},
    {"shot", [](Driver& game, Arguments& with, std::ostream&) { game.shot(with.text()); }},
};

void runCommand(Driver& game, const std::string& line, std::ostream& output) {
    std::istringstream words(line);
    std::string name;
    // Blank lines and lines whose first word starts with # do nothing, yet runCommands still
    // counts them, so that its numbers match the script's.
    if (!(words >> name) || name.starts_with('#')) return;
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw DriveError("no such command; see --help");
    Arguments arguments(words);
    command->second(game, arguments, output);
}

}  // namespace

void runCommands(Driver& game, std::istream& script, std::ostream& output) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            runCommand(game, line, output);
        } catch (const DriveError& error) {
            throw DriveError(engine::format("line %d (%s): %s", number, line, error.what()));
        }
    }
}
