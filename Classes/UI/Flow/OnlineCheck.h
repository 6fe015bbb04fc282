#pragma once

// Whether the player is logged in. One who is not gets the dialog that says so.
bool isOnlineState();
