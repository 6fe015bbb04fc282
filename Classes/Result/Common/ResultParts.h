#pragma once

#include "Shared/Records/Basics.h"
#include "UI/Kit.h"
#include "UI/Tiles/TileSet.h"

class CommonYellowTip;

// The small things that several result screens and shared pictures are made of.
namespace result {

// The money state of a winner who had too few beans to collect in full.
inline constexpr int kWonLess = 2;

inline constexpr auto kGainFont = "fonts/roredi_fnt_12.fnt";

constexpr const char* signFont(int number) {
    return number < 0 ? "fonts/roredi_fnt_13.fnt" : kGainFont;
}

// "+0", "+12" or "-12".
std::string signedText(int number);

// Where the next thing goes in a row of nodes that are anchored at their left.
Vec2 rightOf(const Node* node, float gap = 0);

// The bankrupt mark, which comes down like a stamp after `delay`.
struct Stamp {
    float scale = 2;
    float delay = 0.5f;
    Vec2 slide{10, 0};
};
RefPtr<Sprite> brokeStamp(const Stamp& stamp = {});

// Small lying tiles in ascending order.
RefPtr<TileSet> playedTiles(std::vector<int> tiles);

// Puts a yellow bubble over a button.
CommonYellowTip* addHint(Node* button, const std::string& text);

// A close or help button for the corner of the window.
RefPtr<Button> cornerButton(const std::string& image, Button::Callback onClick);

void askForNextHand();
void showWonLessDialog(int won, std::int64_t worth);

// What a "分享战绩" button shares: a poster of the last hand, or the Changsha result as it is on screen.
void shareHandPoster(PLAY_TYPE playType);
void shareChangShaScreen();

}  // namespace result
