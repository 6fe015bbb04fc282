#pragma once

#include "App/Framework/View.h"

// The pictures that the game shares. Each view fills `picture`, which is as large as `subject`.
namespace share {

// These show the subject as it looks now.
void defaultView(Node& picture, const Node& subject);
void inviteView(Node& picture, const Node& subject);
void competeResultView(Node& picture, const Node& subject);
void changShaResultView(Node& picture, const Node& subject);

// These are posters of the player's last hand, drawn from the models.
void gameResultView(Node& picture, const Node& subject);
void twoPlayerResultView(Node& picture, const Node& subject);

// The player's own face in its frame.
RefPtr<Node> framedHead(bool offline);
// Puts the link to the game in the bottom right corner, so many design points wide.
void addQRCode(Node& picture, float side);

}  // namespace share
