#pragma once

#include "Shared/Records/Basics.h"

#include <map>
#include <string>

// Tickets and server-described props bring their own icon, name and text; the others take them from the prop table.
enum class PropType { None = 0, Counted = 1, Timed = 2, Ticket = 3, Described = 4 };

// A prop that the player holds, or one entry of a grant.
struct QYPROPINFO {
    int id{};
    int num = 0;
    PropType type = PropType::None;
    int timeLeft = 0;  // Seconds; for a ticket, the end time that the server sent.
    int addNum = 0;    // The count that a purchase added.
    int addTime = 0;   // The seconds that a purchase added.
    std::string iconUrl;
    std::string name;
    std::string content;
};

// A prop promised as a reward. Replies fill only the id and the count.
struct KAWARDPROPINFO {
    int id{};
    int num = 0;
    int spareValue1 = 0;
    int spareValue2 = 0;
    std::string spareText1;
    std::string spareText2;
    std::string spareText3;
};

// The charm that a player gains from being given each prop.
using CharmTable = std::map<int, int>;

// The two lines that ask before a clearing card is spent.
struct PropUsePrompt {
    int propId{};
    std::string propText;
    std::string descText;
};
