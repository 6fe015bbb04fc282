#pragma once

// A silent request runs in the background; a visible one was asked for by the player and shows the waiting indicator.
enum class RequestMode { Silent = 0, Visible = 1 };
