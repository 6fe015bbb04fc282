#pragma once

#include <string>

// The buttons of every menu. A menu only reports the id; the mediators of the scene decide what it does.
enum class MENU {
    Settings = 0,
    Help = 1,
    SignIn = 2,
    Mail = 3,
    Tasks = 4,
    QuickStart = 5,
    Shop = 6,
    FreeBeans = 7,
    CustomerService = 8,
    CreatePrivy = 9,
    JoinPrivy = 10,
    PrivyRecords = 11,
    UserCenter = 12,
    Back = 13,
    Chat = 14,
    Login = 15,
    Ready = 16,
    NextHand = 17,
    PlayRoreDi = 18,
    PlayErDingGuai = 19,
    PlaySanDingGuai = 20,
    PlayZunyi = 21,
    PlayOffline = 22,
    MorePlayTypes = 23,
    AttachedGames = 24,
    FunctionMenu = 25,
    Trusteeship = 26,
    CancelTrusteeship = 27,
    InviteWeChat = 28,
    InviteQQ = 29,
    InviteHorn = 30,
    Activities = 31,
    Bet = 32,
    PropBag = 33,
    Exchange = 34,
    FirstPurchase = 35,
    GuessCards = 36,
    DuelMatch = 37,
    SevenDaysGifts = 38,
    ResultDetail = 39,
    PlayingMethod = 40,
    ChangeTable = 41,
    PrivyHall = 42,
    PlayOnline = 43,
    Mammon = 44,
    Competition = 45,
    CompetitionRank = 46,
    Invitation = 47,
};

// One entry of a menu bar. The image is empty when the bar builds a text button or a widget of its own.
struct QYMENU {
    MENU menu = MENU::Settings;
    std::string image;
};

// One entry of the table's "more" panel.
struct QYMENUVISIBLE {
    MENU menu = MENU::Settings;
    std::string image;
    bool visible = false;
};
