#pragma once

#include <string>

#include "Result/Share/ShareTypes.h"

SocialPlatforms invitePlatforms();
std::string inviteLink();
// Offers the player's invitation code to friends.
void shareInviteCode();
