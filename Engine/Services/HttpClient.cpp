/*
 * Sends HTTP requests through libcurl on one worker thread and hands each reply back by way of the
 * main queue. A request waits in `m_pending` under its number until finish() takes it out, which
 * happens once whether the reply, the game's clock or both come. Queued requests go one at a time,
 * while immediate ones start beside them. The worker gets its orders through two lists under a
 * mutex, and a wake-up call cuts its wait short.
 */
#include "Engine/Services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>

#include "Engine/Core/MainQueue.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kIdlePollMs = 1000;

// One request in libcurl's hands.
class Transfer {
public:
    Transfer(int id, const HttpRequest& request, const HttpClient::Settings& settings)
        : m_id(id), m_maxReplyBytes(request.maxReplyBytes) {
        for (const auto& host : settings.customHosts) m_hosts.reset(curl_slist_append(m_hosts.release(), host.c_str()));
        // Without a host, libcurl would take the first element of the path for one.
        set(CURLOPT_URL, request.url.starts_with('/') ? "" : request.url.c_str());
        set(CURLOPT_DEFAULT_PROTOCOL, "http");
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_CONNECTTIMEOUT, settings.connectTimeout);
        set(CURLOPT_TIMEOUT, settings.transferTimeout);
        set(CURLOPT_DNS_CACHE_TIMEOUT, settings.dnsCacheLifetime);
        set(CURLOPT_RESOLVE, m_hosts.get());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // On a reused connection that has died, libcurl would send the request a second time by itself.
        set(CURLOPT_FORBID_REUSE, 1L);
        if (settings.usesCookies) set(CURLOPT_COOKIEFILE, "");
        // The size is set first because libcurl copies the body at the second call, and without a
        // size it would stop at the first zero byte.
        if (request.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
    }

    int id() const { return m_id; }
    CURL* handle() const { return m_handle.get(); }

    // Moves the body out, so it is to be called once, as the transfer ends. A reply of 404 is
    // CURLE_OK to libcurl: it does not succeed, yet sets no error and keeps its status. Request
    // bytes that went out mean that the server may have acted, even when no reply came.
    HttpResponse takeResponse(CURLcode outcome) {
        long bytesSent = 0;
        curl_easy_getinfo(handle(), CURLINFO_REQUEST_SIZE, &bytesSent);
        HttpResponse response{.mayHaveArrived = bytesSent > 0, .body = std::move(m_body)};
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &response.status);
        response.succeeded = outcome == CURLE_OK && response.status >= 200 && response.status <= 299;
        if (outcome != CURLE_OK) response.error = curl_easy_strerror(outcome);
        return response;
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        // Taking fewer bytes than given makes libcurl end the transfer with an error. With a limit
        // of 100 and 90 held, a piece of 20 is refused whole, since 110 is over.
        if (self->m_body.size() + count > self->m_maxReplyBytes) return 0;
        self->m_body.append(bytes, count);
        return count;
    }

    BackgroundWork m_work;
    int m_id;
    std::size_t m_maxReplyBytes;
    std::string m_body;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_hosts{nullptr, curl_slist_free_all};
    // Declared after the host list and so destroyed before it, as the handle refers to the list
    // and does not copy it.
    std::unique_ptr<CURL, void (*)(CURL*)> m_handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

// The thread that drives all transfers at once.
class HttpClient::Worker {
public:
    Worker() {
        // Each request has a handle of its own, so cookies pass from one to the next only through
        // this share.
        curl_share_setopt(m_cookies.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    ~Worker() {
        m_thread.request_stop();
        // Without the wake-up, the thread could sleep for up to a second before it sees the stop.
        // The thread is joined as `m_thread` is destroyed, ahead of the members it uses.
        curl_multi_wakeup(m_multi.get());
    }

    void start(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(m_mutex);
        m_toStart.push_back(std::move(transfer));
        // Waking is the one call on a multi handle that libcurl allows while another thread is
        // using it.
        curl_multi_wakeup(m_multi.get());
    }

    void abandon(int id) {
        const std::lock_guard lock(m_mutex);
        m_toAbandon.push_back(id);
        curl_multi_wakeup(m_multi.get());
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            takeOrders();
            int unused = 0;
            curl_multi_perform(m_multi.get(), &unused);
            while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &unused)) {
                // The handle and the result are copied out first, because libcurl's message is no
                // longer valid once its handle is removed.
                end([handle = message->easy_handle](const auto& t) { return t->handle() == handle; },
                    message->data.result);
            }
            curl_multi_poll(m_multi.get(), nullptr, 0, kIdlePollMs, nullptr);
        }
        for (const auto& transfer : m_running) curl_multi_remove_handle(m_multi.get(), transfer->handle());
    }

    // Starts come before abandonments, so that a request sent and given up between two rounds is
    // found among the running ones. One that has already ended is passed over by end().
    void takeOrders() {
        const std::lock_guard lock(m_mutex);
        for (auto& transfer : std::exchange(m_toStart, {})) {
            curl_easy_setopt(transfer->handle(), CURLOPT_SHARE, m_cookies.get());
            curl_multi_add_handle(m_multi.get(), transfer->handle());
            m_running.push_back(std::move(transfer));
        }
        for (const int id : std::exchange(m_toAbandon, {})) {
            end([id](const auto& transfer) { return transfer->id() == id; }, CURLE_OPERATION_TIMEDOUT);
        }
    }

    void end(const auto& isWanted, CURLcode outcome) {
        const auto found = std::ranges::find_if(m_running, isWanted);
        if (found == m_running.end()) return;
        MainQueue::post([id = (*found)->id(), response = (*found)->takeResponse(outcome)] {
            HttpClient::getInstance()->finish(id, response);
        });
        // A handle must leave the multi handle before it is cleaned up, which the erase below does
        // by destroying the transfer.
        curl_multi_remove_handle(m_multi.get(), (*found)->handle());
        m_running.erase(found);
    }

    // Members are destroyed from the last to the first: the thread is joined, then the transfers
    // go, then the multi handle, and last the share that the transfers point to.
    std::unique_ptr<CURLSH, CURLSHcode (*)(CURLSH*)> m_cookies{curl_share_init(), curl_share_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> m_multi{curl_multi_init(), curl_multi_cleanup};
    std::vector<std::unique_ptr<Transfer>> m_running;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Transfer>> m_toStart;
    std::vector<int> m_toAbandon;
    std::jthread m_thread;
};

HttpClient::HttpClient() {
    // Comes before the worker, whose members already create libcurl handles.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_worker = std::make_unique<Worker>();
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    m_pending[++m_lastId] = {std::move(request), std::move(callback), true};
    startNextQueued();
}

void HttpClient::sendImmediate(HttpRequest request, Callback callback) {
    m_pending[++m_lastId] = {std::move(request), std::move(callback), false};
    start(m_lastId);
}

// Looks at the first queued entry only: while that one is under way, nothing is started. finish()
// calls this again once an entry is gone.
void HttpClient::startNextQueued() {
    const auto first = std::ranges::find_if(m_pending, [](const auto& entry) { return entry.second.isQueued; });
    if (first != m_pending.end() && !first->second.hasStarted) start(first->first);
}

void HttpClient::start(int id) {
    auto& pending = m_pending.at(id);
    pending.hasStarted = true;
    m_worker->start(std::make_unique<Transfer>(id, pending.request, m_settings));

    // The game's clock enforces the time-out as well, so that a stepped run need not sit through it.
    after(m_settings.transferTimeout, [this, id] {
        if (!m_pending.contains(id)) return;
        // The worker still posts a reply for an abandoned request; finish() has removed the entry
        // by then and ignores it.
        m_worker->abandon(id);
        finish(id, {.error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)});
    });
}

void HttpClient::finish(int id, const HttpResponse& response) {
    // Taken out before the callback runs, so that a second finish for the same number does nothing
    // and the callback may send new requests. The next queued request is started ahead of those.
    const auto finished = m_pending.extract(id);
    if (!finished) return;
    startNextQueued();
    if (finished.mapped().callback) finished.mapped().callback(response);
}

}  // namespace engine
