/*
 * Checks a link against the download rules, fetches the archive into memory on a worker thread,
 * compares its digest if one is set, writes it to disk and has it unpacked. The worker gets a copy
 * of the link and the rules and holds only a weak handle to the downloader. Results travel through
 * the main queue, where the handle is resolved and the callback run. Rules must be set before
 * downloadAsync, which copies them; callbacks and tag are read only when a queued call runs.
 */
#include "SideGames/Attached/AssetsDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "App/Util/Digest.h"
#include "App/Util/Url.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Services/Files.h"
#include "SideGames/Model/AttachedGameModel.h"

namespace {

constexpr long kConnectTimeoutSeconds = 5;
// Together with the next line this ends a transfer that stays below one byte a second for five
// seconds. A slow but steady one has no overall time limit.
constexpr long kLowSpeedBytesPerSecond = 1;
constexpr long kLowSpeedSeconds = 5;
constexpr long kFirstSuccess = 200;
constexpr long kLastSuccess = 299;

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
    bool operator==(const Origin&) const = default;
};

std::string part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    std::string copy = text;
    curl_free(text);
    std::ranges::transform(copy, copy.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return copy;
}

// Read the way the transfer will read it, so that tricks such as "http://trusted@other/" cannot tell them apart.
// A setting without a scheme is plain HTTP, as everywhere in the deployment settings.
std::optional<Origin> originOf(const std::string& url, bool isSetting) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    const std::string full = isSetting && url.find("://") == std::string::npos ? "http://" + url : url;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, full.c_str(), 0) != CURLUE_OK) return std::nullopt;
    Origin origin{part(parsed.get(), CURLUPART_SCHEME), part(parsed.get(), CURLUPART_HOST),
                  part(parsed.get(), CURLUPART_PORT)};
    if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;
    return origin;
}

}  // namespace

bool isAllowedSource(const std::string& url, const DownloadRules& rules) {
    const auto source = originOf(url, false);
    if (!source || source->host.empty()) return false;
    // Any port of the web server's host will do, but not plain HTTP where the web server itself is encrypted.
    const auto server = originOf(rules.serverHost, true);
    if (server && server->host == source->host && (server->scheme == "http" || source->scheme == "https")) return true;
    // Here scheme, host and port must all agree. A setting that cannot be read gives nullopt,
    // which never equals the source.
    return std::ranges::any_of(rules.origins,
                               [&](const std::string& origin) { return originOf(origin, true) == source; });
}

// What the worker needs: copies, so that it shares nothing with the main thread but the queue.
struct AssetsDownloader::Job {
    std::string url;
    DownloadRules rules;
    int tag = -1;
    Owner owner;
};

namespace {

// One transfer on the worker thread.
class Transfer {
public:
    Transfer(const std::stop_token& stop, std::size_t maxBytes, std::function<void(double, double)> onProgress)
        : m_stop(stop), m_maxBytes(maxBytes), m_onProgress(std::move(onProgress)) {}

    std::optional<std::string> processDownloadTask(const std::string& url) {
        const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
        if (!handle) return std::nullopt;
        CURL* curl = handle.get();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are not followed, because isAllowedSource has judged only the first link and
        // not where a redirect would lead.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        // Keeps curl from using signals for its timeouts, which does not go well with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
        // Stops a transfer whose announced size is too large; receive() holds the same limit when
        // no size is announced.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maxBytes));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        // Curl calls the progress function only with this switched off, and both the progress
        // reports and the stop request depend on it.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::downloadProgressFunc);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

        const CURLcode outcome = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        engine::log("AssetsDownloader::processDownloadTask >>> code=%d status=%ld", static_cast<int>(outcome), status);
        // The status needs its own test: CURLOPT_FAILONERROR acts from 400 upwards, so a 302 that
        // is not followed still ends with CURLE_OK.
        if (outcome != CURLE_OK || status < kFirstSuccess || status > kLastSuccess) return std::nullopt;
        return std::move(m_bytes);
    }

private:
    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, Transfer* self) {
        // Returning fewer bytes than were delivered makes curl abort. The test comes before the
        // append, so the buffer never grows past the limit.
        if (self->m_bytes.size() + count > self->m_maxBytes) return 0;
        self->m_bytes.append(bytes, count);
        return count;
    }

    // Every call is passed on, also one that brings no new bytes: the total may have become known. A total of 0 is a
    // size not yet known, and is passed on as it is.
    static int downloadProgressFunc(Transfer* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        // A value other than 0 aborts the transfer; this is how a stop request reaches a running
        // download.
        if (self->m_stop.stop_requested()) return 1;
        if (total >= 0 && received >= 0) self->m_onProgress(static_cast<double>(total), static_cast<double>(received));
        return 0;
    }

    std::stop_token m_stop;
    std::size_t m_maxBytes;
    std::function<void(double, double)> m_onProgress;
    std::string m_bytes;
};

// The archive goes once it has been unpacked; one that has not stays for a look.
bool decompressDownLoadZip(const std::string& archive, const GameArchive::Target& target, const std::stop_token& stop) {
    if (!GameArchive::install(archive, target, stop)) return false;
    std::remove(archive.c_str());
    return true;
}

}  // namespace

AssetsDownloader::~AssetsDownloader() {
    // Emptied before the members are destroyed, so calls still queued find nothing. After that
    // m_worker goes first, which requests the stop and joins the thread while the other members
    // still exist.
    m_self.reset();
}

void AssetsDownloader::downloadAsync(const std::string& url) {
    // Set even when the link is then refused, so a second call on the same downloader does
    // nothing.
    if (std::exchange(m_hasStarted, true)) return;
    if (url.empty()) return refuse("AssetsDownloader::downloadAsync >>> error: package url is empty");
    if (util::url::getExtension(url).empty()) {
        return refuse("AssetsDownloader::downloadAsync >>> error: package extension is empty");
    }
    if (!isAllowedSource(url, m_rules))
        return refuse("AssetsDownloader::downloadAsync >>> error: package url is not trusted");
    if (!AttachedGameModel::isPlainName(m_rules.target.packageName)) {
        return refuse("AssetsDownloader::downloadAsync >>> error: package name is unsafe");
    }

    // m_self turns into a weak handle in the job, so a running download does not keep the
    // downloader alive.
    Job job{url, m_rules, m_tag, m_self};
    // Marked before the thread starts, so that a stepped run cannot race past a transfer that has not begun yet.
    auto mark = std::make_unique<engine::BackgroundWork>();
    m_worker = std::jthread(
        [job = std::move(job), mark = std::move(mark)](const std::stop_token& stop) { download(job, stop); });
}

void AssetsDownloader::refuse(const char* line) {
    engine::log(line);
    // Queued like the worker's results, so the error callback does not run inside downloadAsync.
    post(m_self, [](AssetsDownloader& self) {
        if (self.m_onError) self.m_onError(ErrorCode::Download, self.m_tag);
    });
}

void AssetsDownloader::post(const Owner& owner, std::function<void(AssetsDownloader&)> call) {
    engine::MainQueue::post([owner, call = std::move(call)] {
        const auto alive = owner.lock();
        if (!alive) return;
        // Holds a reference during the call, since the callback may drop the last outside owner of
        // the downloader.
        const RefPtr<AssetsDownloader> keep = *alive;
        call(*keep);
    });
}

void AssetsDownloader::download(const Job& job, const std::stop_token& stop) {
    const auto fail = [&](ErrorCode code) {
        post(job.owner, [code](AssetsDownloader& self) {
            if (self.m_onError) self.m_onError(code, self.m_tag);
        });
    };

    // Runs on the worker thread, so the numbers are copied into a queued call instead of calling
    // the callback here.
    Transfer transfer(stop, job.rules.maxArchiveBytes, [&](double total, double received) {
        post(job.owner, [total, received](AssetsDownloader& self) {
            if (self.m_onProgress) self.m_onProgress(total, received, self.m_tag);
        });
    });
    const std::optional<std::string> bytes = transfer.processDownloadTask(job.url);
    if (!bytes) return fail(ErrorCode::Download);
    // Compared before anything is written, so an archive with the wrong digest never reaches the
    // disk. Without a digest in the rules this step is skipped.
    if (job.rules.sha256 && util::sha256Hex(*bytes) != *job.rules.sha256) {
        engine::log("AssetsDownloader::download >>> error: the archive does not match its pin");
        return fail(ErrorCode::Download);
    }

    // The two parts are joined as they are, so packageRoot has to end with its separator.
    const std::string archive = job.rules.target.packageRoot + util::url::digestFileName(job.url);
    // A failed write counts as an unpacking error too. A stop can also end up here, but by then
    // the destructor has emptied m_self and the queued error is dropped.
    if (!engine::Files::write(archive, *bytes) || !decompressDownLoadZip(archive, job.rules.target, stop)) {
        return fail(ErrorCode::Unpack);
    }
    post(job.owner, [](AssetsDownloader& self) {
        if (self.m_onSuccess) self.m_onSuccess(self.m_tag);
    });
}
