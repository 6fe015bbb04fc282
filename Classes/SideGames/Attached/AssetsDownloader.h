#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "App/Framework/Prelude.h"
#include "SideGames/Attached/GameArchive.h"

// Where an archive may come from and what it must be. Attached games are code, and the list that names them carries no
// signature, so only the web server's host and the origins of the deployment settings are trusted.
struct DownloadRules {
    std::string serverHost;            // as the deployment settings give it: "host", "host:port" or "https://host"
    std::vector<std::string> origins;  // "https://games.example.com[:port]"
    std::optional<std::string> sha256;
    GameArchive::Target target{.maxUnpackedBytes = 128 << 20};
    std::size_t maxArchiveBytes = 32 << 20;
};

// Whether a link is http or https on the web server's host (https if the web server is), or on one of the origins:
// same scheme, host and port.
bool isAllowedSource(const std::string& url, const DownloadRules& rules);

// Fetches one attached game's archive, checks it, keeps it in the games' folder under the digest of its link, unpacks
// it and deletes it again. The work runs on a thread of its own; every outcome, a refusal included, comes back on the
// main thread as exactly one success or error callback, and progress before it. A downloader serves one download.
// Losing the last owner stops the work, waits for the thread, and drops the callbacks that are still queued.
class AssetsDownloader : public Ref {
public:
    enum class ErrorCode { Download = 0, Unpack = 1 };

    using ProgressCallback = std::function<void(double totalBytes, double receivedBytes, int tag)>;
    using SuccessCallback = std::function<void(int tag)>;
    using ErrorCallback = std::function<void(ErrorCode code, int tag)>;

    static RefPtr<AssetsDownloader> create() { return make<AssetsDownloader>(); }
    ~AssetsDownloader() override;

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setProgressCallback(ProgressCallback callback) { m_onProgress = std::move(callback); }
    void setSuccessCallback(SuccessCallback callback) { m_onSuccess = std::move(callback); }
    void setErrorCallback(ErrorCallback callback) { m_onError = std::move(callback); }
    const ProgressCallback& getProgressCallback() const { return m_onProgress; }
    const SuccessCallback& getSuccessCallback() const { return m_onSuccess; }
    const ErrorCallback& getErrorCallback() const { return m_onError; }
    void setRules(DownloadRules rules) { m_rules = std::move(rules); }

    void downloadAsync(const std::string& url);

private:
    struct Job;
    using Owner = std::weak_ptr<AssetsDownloader*>;

    static void download(const Job& job, const std::stop_token& stop);
    static void post(const Owner& owner, std::function<void(AssetsDownloader&)> call);
    void refuse(const char* line);

    int m_tag = -1;
    ProgressCallback m_onProgress;
    SuccessCallback m_onSuccess;
    ErrorCallback m_onError;
    DownloadRules m_rules;
    bool m_hasStarted = false;
    // The queued callbacks find the downloader through this, and find nothing once it has gone.
    std::shared_ptr<AssetsDownloader*> m_self = std::make_shared<AssetsDownloader*>(this);
    // Last, so that it is stopped and joined first.
    std::jthread m_worker;
};
