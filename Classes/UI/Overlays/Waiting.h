#pragma once

#include <functional>

// Shows the WaitingLayer, which keeps touches and the back key from the screen until it is hidden; a change of scene
// does not hide it. `onTimeout` runs once if it is still up after `timeout` seconds, and does not hide it either.
void showWaiting(float timeout = 0, std::function<void()> onTimeout = {});
void hideWaiting();
bool isWaiting();
