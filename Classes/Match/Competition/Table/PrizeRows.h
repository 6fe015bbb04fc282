#pragma once

#include "UI/Kit.h"

// What the lists of places at a tournament table share.
namespace competition {

// The cup of the first three places, and the number of any other.
RefPtr<Node> placeMark(int place, Color color, float cupScale = 1);

// Shows a text in a window of that width, through which it rolls when it is wider. Anchored at its middle left.
RefPtr<Node> rollingText(const RefPtr<Label>& text, float width);

}  // namespace competition
