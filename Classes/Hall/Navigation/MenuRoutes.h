#pragma once

#include "Shared/Records/MenuRecords.h"

// Sends the request of the feature behind a button of the hall; a feature that needs the server asks a logged-out
// player to log in instead. Any other button is ignored.
void followMenuRoute(MENU menu);
