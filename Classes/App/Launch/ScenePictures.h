#pragma once

#include "Engine/Graphics/ImageCache.h"

// The pictures that a screen shows when it opens and through its first hands, in the order of their first use. The
// screen before it has them decoded ahead, so that opening it decodes nothing on the game's thread. A picture missing
// from a list is still decoded where it is first shown.
namespace scene_pictures {

const engine::PictureListPtr& offlineRoom();
// With the deals, claims, robots' avatars and the result of every kind of hand.
const engine::PictureListPtr& changShaOfflineTable();
// The same table at a matched room, with every built-in face the other players may wear.
const engine::PictureListPtr& changShaOnlineTable();

}  // namespace scene_pictures
