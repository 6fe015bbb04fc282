#pragma once

#include <string>
#include <vector>

#include "Shared/Records/Basics.h"
#include "Shared/Records/TileRecords.h"

// The spoken calls of a table. Where a claim has several recordings, one is picked at random each time.
struct TableVoices {
    void sayTile(int tile) const;
    void sayClaim(TILE_PATTERN pattern) const;

    std::string folder;
    std::vector<std::string> pong, kong, chow;
    // The last suit that has recordings: a tile of a later one, which a server may send but this game does not
    // deal, is not spoken.
    int lastSuit = 2;
};

TableVoices genericVoices(PLAY_TYPE playType);
// Every seat speaks in the voice of the player's own gender.
TableVoices changShaVoices();
std::string changShaVoiceFolder(int gender);
