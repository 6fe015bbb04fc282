#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sandbox {

// One entry of an archive, which may be made to look wrong.
struct ArchiveEntry {
    std::string name;  // a name ending in "/" is a folder
    std::string bytes;
    bool isLink = false;     // a symbolic link that points at `bytes`
    bool breaksCrc = false;  // stored with a checksum that does not fit
};

// A zip archive of the entries, in their order. Throws std::runtime_error when it cannot be made.
std::string zipArchive(const std::vector<ArchiveEntry>& entries);

// A wave file of that many 8-bit mono samples at 8 kHz, a square tone, such as a game may ship: the mixer holds it at
// its own rate and width, 22 times as large.
std::string lowWave(std::size_t samples);

// A standard MIDI file of one note held for that long, a few dozen bytes however long it plays, such as a game may
// ship: its headers do not tell how long it is decoded.
std::string heldNote(double seconds);
// The same with that many notes held at once, on as many channels as they need.
std::string heldChord(int notes, double seconds);

// A zip archive of a folder whose entries all begin with the folder's own name, as an attached game is packed.
std::string zipFolder(const std::string& folder);

}  // namespace sandbox
