#pragma once

#include "Engine/Core/Geometry.h"

#include <string>

enum class RICH_ELEMENT_TYPE { Text = 0, Picture = 1, Custom = 2 };

// What a tap on a custom element leads to.
enum class RICH_CUSTOM_TYPE { None = 0, Player = 1, Privy = 2, DuelMatch = 3, AttachedGame = 4, Competition = 5 };

// The data of a tappable element: a player's id in decimal, or a serialised `PrivyPK` when `kind` says so.
struct QYRICHTEXTADDINFO {
    static constexpr int kPrivyInvitation = 1;

    int kind = 0;
    std::string data;
};

// One run of a rich text: coloured text, a picture, or a tappable name or picture.
struct QYRICHTEXT {
    engine::Color color = engine::Colors::White;
    std::string text;
    RICH_ELEMENT_TYPE type = RICH_ELEMENT_TYPE::Text;
    std::string image;
    RICH_CUSTOM_TYPE customType = RICH_CUSTOM_TYPE::None;
    QYRICHTEXTADDINFO addInfo;
};
