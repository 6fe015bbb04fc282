#pragma once

#include "Hall/Navigation/TabbedPage.h"
#include "Shared/Records/HallRecords.h"

// The help screen: the rules, the table of levels, and the about page.
class HelpLayer : public TabbedPage {
public:
    explicit HelpLayer(HelpPage page);
};
