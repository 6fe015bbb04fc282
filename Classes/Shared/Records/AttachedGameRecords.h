#pragma once

#include <string>

// A small game that is downloaded as an archive and run as a script.
struct QYATTACHEDGAMEINFO {
    int id = 0;
    int version = 0;
    std::string name;
    std::string packageUrl;
    std::string iconUrl;
    std::string main;         // the script to start with
    std::string packageName;  // the game's folder inside "package/"
    bool active = false;
};

struct DownloadPercent {
    int gameid = 0;
    int percent = 0;
};

enum class DOWNLOAD_CODE { Failure = -1, Success = 0 };

struct DownloadResult {
    int gameid = 0;
    DOWNLOAD_CODE code = DOWNLOAD_CODE::Success;
};
