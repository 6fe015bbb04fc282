#pragma once

#include <string>
#include <vector>

// The pictures that a screen shows when it opens and through its first hands, in the order of their first use. The
// screen before it has them decoded ahead, so that opening it decodes nothing on the game's thread. A picture missing
// from a list is still decoded where it is first shown.
namespace scene_pictures {

const std::vector<std::string>& offlineRoom();
// With the deals, claims, robots' avatars and the result of every kind of hand.
const std::vector<std::string>& changShaOfflineTable();
// The same table at a matched room, with every built-in face the other players may wear.
const std::vector<std::string>& changShaOnlineTable();

}  // namespace scene_pictures
