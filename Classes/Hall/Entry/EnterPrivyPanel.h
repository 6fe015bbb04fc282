#pragma once

#include "App/Framework/View.h"

// A compact way into the private rooms: create one, join one, or look at the records. No screen shows it.
struct EnterPrivyPanel : Node {
    EnterPrivyPanel();
};
