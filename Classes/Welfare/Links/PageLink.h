#pragma once

#include <string_view>

#include "Shared/Records/ActivityRecords.h"

// The scheme of the links by which a web page talks to the game.
inline constexpr auto kPageLinkScheme = "tarvo";

// Reads "tarvo://anything?<Base64 of a JSON object>#fragment". What the link lacks counts as 0 or empty, so a link
// without a payload leads to the shop.
QYINNERLINK readPageLink(std::string_view url);
