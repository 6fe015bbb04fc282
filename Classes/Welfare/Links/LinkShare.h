#pragma once

#include <string>

// Offers to share the picture or the page that a link's JSON text describes. What the text lacks counts as 0 or empty.
void onLinkShare(const std::string& extra);
