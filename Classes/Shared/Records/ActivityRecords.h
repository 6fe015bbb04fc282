#pragma once

#include <string>

// The places that an in-app link can lead to. Nothing is behind the numbers 3 and 8.
enum class InnerLinkType {
    None = -1,
    Shop = 0,
    Task = 1,
    Game = 2,
    Bet = 4,
    Sign = 5,
    VIP = 6,
    Profile = 7,  // Ends review mode.
    QA = 9,
    Service = 10,  // The service agreement.
    UserInfo = 11,
    ServiceCustomer = 12,
    RealName = 13,
    Setting = 14,
    Announce = 15,
    Privy = 16,
    JoinGame = 17,
    AccountSafe = 18,
    GetMoney = 19,
    Activity = 20,
    Help = 21,
    JoinOfflineGame = 22,
    Exchange = 23,
    Horn = 24,
    DuelMatch = 25,
    SevenDays = 26,
    Competition = 27,
    Share = 28,
};

// A place in the client: a feature, a page inside it and a free text.
struct QYINNERLINK {
    InnerLinkType type = InnerLinkType::Shop;
    int fst_level = 0;
    int snd_level = 0;
    std::string extra;
};

enum class ActivityContentType { None = 0, WebPage = 1, InnerLink = 2 };

// Where a web page opens. Any number but Browser means the client's own web view.
enum class OuterLinkType { WebView = 0, Browser = 1 };

// An activity's picture and what a tap on it opens; an entry of the hall's carousel is just this.
struct QYHALLACTIVITY {
    ActivityContentType contenttype = ActivityContentType::None;
    OuterLinkType outerlinktype = OuterLinkType::WebView;
    std::string content;  // The page's address, or the in-app link's type in decimal.
    int fstlevel = 0;
    int sndlevel = 0;
    std::string url;  // The picture's address.
};

// One activity of the activity list.
struct QYACTIVITYINFO {
    int id = 0;
    std::string title;
    std::string url;
    ActivityContentType contenttype = ActivityContentType::None;
    OuterLinkType outerlinktype = OuterLinkType::WebView;
    std::string content;
    int fstlevel = 0;
    int sndlevel = 0;

    QYHALLACTIVITY toHallActivity() const { return {contenttype, outerlinktype, content, fstlevel, sndlevel, url}; }
};

// An activity as the list shows it.
struct QYACTIVITYVIEW : QYACTIVITYINFO {
    bool select = false;
    bool read = false;
};

// Who asks for the activities; the number goes to the server as "ispopup".
enum class ActivityRequest { ByPlayer = 0, PopUp = 1 };

struct WebPage {
    std::string url;
    std::string title;
};
