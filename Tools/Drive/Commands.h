#pragma once

#include <iosfwd>

class Driver;

extern const char* const kCommandHelp;

// Runs the commands of a script, one a line. The first that fails throws a DriveError that names its line.
void runCommands(Driver& game, std::istream& script, std::ostream& output);
