#pragma once

#include "Tools/ArtGen/Output/Resource.h"

namespace artgen {

// Notes synthesised and mixed by sox, levelled and encoded by lame.
FileContents renderSound(const Statement& sound);

// A line spoken by espeak-ng's Mandarin voice.
FileContents renderVoice(const Statement& voice);

}  // namespace artgen
