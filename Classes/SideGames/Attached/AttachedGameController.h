#pragma once

#include <map>

#include "App/Framework/Controller.h"
#include "Net/Web/WebCallback.h"
#include "Shared/Records/RequestMode.h"
#include "SideGames/Attached/AssetsDownloader.h"

// Fetches the list of attached games, downloads and starts them, and closes the one that runs.
class AttachedGameController : public Controller {
public:
    static constexpr auto NAME = "AttachedGameController";

    AttachedGameController();

private:
    // A download remembers the version it began with; the list may change before it ends.
    struct Download {
        RefPtr<AssetsDownloader> downloader;
        int version = 0;
    };

    void onConfigRequest(RequestMode mode);
    void doAttachedGameConfig();
    void onAttachedGameConfigComplete(const AttachedGameResult& reply);
    void doSilentAttachedGameConfig();
    void onSilentAttachedGameConfigComplete(const AttachedGameResult& reply);
    void onDownloadOrStart(int id);
    void startDownload(int id);
    void startGame();
    void onDownloadProgress(double totalBytes, double receivedBytes, int id);
    void onDownloadSuccess(int id);
    void onDownloadError(AssetsDownloader::ErrorCode code, int id);
    void onCloseAttachedGame();
    void onMyInfoUpdate();

    std::map<int, Download> m_downloads;
};
