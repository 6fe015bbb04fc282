#pragma once

#include <functional>
#include <vector>

#include "Shared/Records/HostRecords.h"

enum class ShareType { SHARE_PAGE = 0, SHARE_CAPTURE = 1 };

enum class ShareImage {
    DEFAULT_VIEW = 0,         // The target, or the whole scene, as it is.
    INVITE_VIEW = 1,          // The target over the hall's background.
    GAME_RESULT_VIEW = 2,     // A poster of the player's last hand; it needs no target.
    COMPETE_RESULT_VIEW = 3,  // The target with the player's head, a slogan and a QR code.
};

enum class ShareShot { SHOT_BEFORE = 0, SHOT_AFTER = 1 };

// Lets the caller hide what must not be in the picture. Every SHOT_BEFORE is followed by one SHOT_AFTER, and the target
// of the share is kept alive until then.
using ShotCallback = std::function<void(ShareShot)>;

using SocialPlatforms = std::vector<SocialPlatform>;
