#pragma once

#include <functional>

// The sound of a button. No button plays it by itself, except a tip dialog's and a dialog's close button.
void playClick();

// A callback that plays the click and then acts.
std::function<void()> withClick(std::function<void()> action);
