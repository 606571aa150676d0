/*
 * Runs HTTP transfers on one background thread and hands their results to the main thread. Start
 * pairs a Transfer with a shared HttpRequestState, Submit queues the Transfer and wakes the
 * thread, and Run starts it, drives libcurl and turns the outcome into a Completion. Poll, on the
 * main thread, moves completions into the states that the request handles read. The mutex covers
 * only the two queues and the stop flag; the one state field that both threads use during a
 * transfer is the atomic liveProgress.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

constexpr char kSystemCaPath[] = "/etc/ssl/certs";

// Must run before any other libcurl call; call_once lets several clients share the one
// initialisation.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer, owned by the worker thread.
struct Transfer {
    // The transfer's own reference. Run compares the use count against it to notice that no handle
    // is left.
    std::shared_ptr<HttpRequestState> state;
    std::string method;
    std::string url;
    std::string body;  // request body (POST)
    CURL* easy = nullptr;
    curl_slist* requestHeaders = nullptr;
    // libcurl writes into this buffer for as long as the easy handle lives, so both belong to the
    // same object.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string received;
    std::vector<HttpHeader> headers;
    bool tooLarge = false;
    size_t maxBody = 0;
    // GetToFile: the body goes into this file.
    std::filesystem::path file;
    std::FILE* out = nullptr;
    size_t written = 0;
    std::string fileError;

    // The header list is freed after the easy handle, which still refers to it. Closing the file
    // here covers transfers that never reached Finish, such as dropped ones.
    ~Transfer() {
        if (out) std::fclose(out);
        if (easy) curl_easy_cleanup(easy);
        if (requestHeaders) curl_slist_free_all(requestHeaders);
    }
};

// A finished transfer's results, waiting for the main thread.
struct Completion {
    // Keeps the state alive until Poll has filled it, even if the last handle goes away meanwhile.
    std::shared_ptr<HttpRequestState> state;
    long statusCode = 0;
    bool networkError = false;
    std::string error;
    std::vector<HttpHeader> headers;
    std::string body;
    bool fileError = false;
};

// Called by libcurl on the worker thread for each piece of the body. Any return value other than n
// makes libcurl end the transfer, and tooLarge or fileError tells Finish why.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    const size_t have = t->out ? t->written : t->received.size();
    // Checked before storing, for memory and file alike. With a limit of 100 and 90 bytes held, a
    // piece of 10 still fits, while one of 11 ends the transfer with 90 kept.
    if (have + n > t->maxBody) {
        t->tooLarge = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    if (t->out) {
        if (std::fwrite(data, 1, n, t->out) != n) {
            t->fileError = "cannot write " + t->file.string() + ": " + std::strerror(errno);
            return 0;
        }
        t->written += n;
        return n;
    }
    t->received.append(data, n);
    return n;
}

// Called once per header line, status line and closing blank line included. "Content-Type:
// text/html" is stored as "Content-Type" and "text/html"; a line without a colon is skipped but
// still counted as taken, because a smaller return value would end the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        t->headers.clear();  // a new response (after 100 Continue or a redirect)
        return n;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return n;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    t->headers.push_back({std::string(line.substr(0, colon)), std::string(value)});
    return n;
}

int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // The total is 0 while the size is unknown, and the last stored fraction then stays. Relaxed
    // order is enough, since no other data is published through this number.
    if (dltotal > 0) {
        const float fraction = static_cast<float>(static_cast<double>(dlnow) / static_cast<double>(dltotal));
        t->state->liveProgress.store(std::clamp(fraction, 0.0f, 1.0f), std::memory_order_relaxed);
    }
    return 0;
}

}  // namespace

// maxBodyBytes has no setting here and keeps its default.
HttpClientOptions HttpClientOptions::FromSettings(const Settings& settings) {
    HttpClientOptions o;
    o.stallTimeoutSeconds = settings.GetFloat("http_stall_timeout");
    o.caFile = settings.GetString("http_ca_file");
    return o;
}

// The transfer thread: owns the multi handle and every easy handle.
struct HttpClient::Worker {
    HttpClientOptions options;
    CURLM* multi = nullptr;
    std::thread thread;

    // The main thread adds to submitted and takes from completed; the worker does the reverse.
    std::mutex mutex;  // guards submitted, completed, stop
    std::deque<std::unique_ptr<Transfer>> submitted;
    std::vector<Completion> completed;
    bool stop = false;

    // Main thread only.
    std::vector<std::weak_ptr<HttpRequestState>> inFlight;

    // libcurl and the multi handle must be ready before the thread starts, because Run uses them
    // at once.
    explicit Worker(HttpClientOptions o) : options(std::move(o)) {
        GlobalInit();
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        // Cuts short the wait in Run, so the join does not have to sit out the poll time.
        curl_multi_wakeup(multi);
        thread.join();
        // Only after the join: Run has by then detached its easy handles and destroyed its
        // transfers.
        curl_multi_cleanup(multi);
        for (auto& weak : inFlight) {
            // This also covers requests that had finished on the worker but were not yet handed
            // over by Poll; their results are lost and they end with this error.
            if (auto state = weak.lock(); state && !state->done) {
                state->done = true;
                state->networkError = true;
                state->error = "the HTTP client was shut down";
                state->body.clear();
            }
        }
    }

    void Submit(std::unique_ptr<Transfer> t) {
        // Needs no lock, as inFlight belongs to the main thread, but must come before t is moved
        // away.
        inFlight.push_back(t->state);
        {
            std::lock_guard lock(mutex);
            submitted.push_back(std::move(t));
        }
        curl_multi_wakeup(multi);
    }

    // Configures and adds one easy handle; false (with the error) when that failed.
    bool Begin(Transfer& t) {
        t.easy = curl_easy_init();
        if (!t.easy) return false;
        CURL* e = t.easy;
        // The handle keeps raw pointers to t, so a Transfer must stay at one address. Moving its
        // unique_ptr between containers is fine; moving the object itself is not.
        t.maxBody = options.maxBodyBytes;
        // Opened before any network traffic, so a bad path fails the request without contacting
        // the server.
        if (!t.file.empty()) {
            t.out = std::fopen(t.file.c_str(), "wb");
            if (!t.out) {
                t.fileError = "cannot create " + t.file.string() + ": " + std::strerror(errno);
                return false;
            }
        }
        curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        // Keeps libcurl from using signals for time-outs, which do not mix with threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Other schemes that libcurl may support, such as file, end as a network error.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
        // libcurl calls OnProgress only when this is switched off.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Vornik");
        // Certificates are always checked (these are libcurl's defaults, stated on purpose).
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty()) {
            // The extra file, and the system's certificates through the hashed folder.
            curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str());
            // With an error code, a folder that cannot be examined counts as missing instead of
            // throwing on this thread.
            std::error_code ec;
            if (std::filesystem::is_directory(kSystemCaPath, ec))
                curl_easy_setopt(e, CURLOPT_CAPATH, kSystemCaPath);
        }
        // No time-out of its own; a transfer that receives nothing for the stall time ends.
        const long stall = std::max(1L, static_cast<long>(std::ceil(options.stallTimeoutSeconds)));
        // Stalled means an average below 1 byte per second for the whole stall time. The time is
        // rounded up to at least 1 (0.2 gives 1, 2.5 gives 3), because 0 would switch the
        // low-speed check off.
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, stall);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, stall);
        if (t.method == "HEAD") {
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else if (t.method == "POST") {
            // The explicit size lets the body hold zero bytes. libcurl does not copy POSTFIELDS,
            // so t.body must stay unchanged until the transfer is over.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.c_str());
            t.requestHeaders = curl_slist_append(
                t.requestHeaders, "Content-Type: application/x-www-form-urlencoded; charset=UTF-8");
            // An empty value removes the header, so libcurl does not hold back a larger body while
            // waiting for 100 Continue.
            t.requestHeaders = curl_slist_append(t.requestHeaders, "Expect:");
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.requestHeaders);
        }
        // GET and HEAD follow up to five redirects, and a sixth is a network error. A POST is not
        // sent again: its redirect response is the final result, for example with status 302.
        if (t.method != "POST") {
            curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
            curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        }
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    // Builds the result on the worker thread. The status is read even for failures, so a transfer
    // that stalls after its headers can report 200 together with networkError; headers and body
    // are passed on only on success.
    Completion Finish(Transfer& t, CURLcode result) {
        Completion c;
        c.state = t.state;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &c.statusCode);
        if (t.out) {
            // Everything must be on disk before the request is reported done.
            if (std::fflush(t.out) != 0 && t.fileError.empty())
                t.fileError = "cannot write " + t.file.string() + ": " + std::strerror(errno);
            if (std::fclose(t.out) != 0 && t.fileError.empty())
                t.fileError = "cannot close " + t.file.string() + ": " + std::strerror(errno);
            // Stops the destructor from closing the file a second time.
            t.out = nullptr;
        }
        // Comes before the libcurl result, because a failed write in OnBody also arrives as a
        // general write error that says less.
        if (!t.fileError.empty()) {
            c.networkError = true;
            c.fileError = true;
            c.error = t.fileError;
            return c;
        }
        if (result != CURLE_OK) {
            c.networkError = true;
            if (t.tooLarge)
                c.error = "response larger than " + std::to_string(t.maxBody) + " bytes";
            else
                c.error =
                    t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(result));
            if (result == CURLE_OPERATION_TIMEDOUT) c.error = "nothing received for too long: " + c.error;
        } else {
            c.headers = std::move(t.headers);
            c.body = std::move(t.received);
        }
        return c;
    }

    // Each round takes new requests, drops abandoned ones, lets libcurl work, publishes what
    // finished and then waits. The running list is used by this thread alone.
    void Run() {
        std::vector<std::unique_ptr<Transfer>> running;
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            {
                std::lock_guard lock(mutex);
                if (stop) break;
                // Taking the whole queue keeps the lock short; the slower Begin calls run without
                // it.
                fresh.swap(submitted);
            }
            std::vector<Completion> done;
            for (auto& t : fresh) {
                if (Begin(*t)) {
                    running.push_back(std::move(t));
                } else {
                    // Begin sets a text only for file errors; other failures get the general one.
                    Completion c;
                    c.state = t->state;
                    c.networkError = true;
                    c.fileError = !t->fileError.empty();
                    c.error = c.fileError ? t->fileError : "the request could not be started";
                    done.push_back(std::move(c));
                }
            }
            // A request nobody holds any more is dropped.
            std::erase_if(running, [&](std::unique_ptr<Transfer>& t) {
                // inFlight holds weak references, which do not count, so 1 means that only this
                // transfer is left. Erasing it closes its file but leaves the partial content on
                // disk.
                if (t->state.use_count() > 1) return false;
                curl_multi_remove_handle(multi, t->easy);
                return true;
            });
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = std::find_if(
                    running.begin(), running.end(),
                    [&](const std::unique_ptr<Transfer>& t) { return t->easy == msg->easy_handle; });
                if (it == running.end()) continue;
                // Finish comes first because the message is no longer valid once its handle is
                // removed. The handle must in turn leave the multi handle before erase destroys
                // the Transfer and cleans it up.
                done.push_back(Finish(**it, msg->data.result));
                curl_multi_remove_handle(multi, (*it)->easy);
                running.erase(it);
            }
            if (!done.empty()) {
                std::lock_guard lock(mutex);
                for (auto& c : done) completed.push_back(std::move(c));
            }
            // Returns early on socket activity or a wakeup from Submit or the destructor. Dropping
            // a handle wakes nobody, so the 200 ms limit bounds how long that goes unnoticed.
            curl_multi_poll(multi, nullptr, 0, 200, nullptr);
        }
        for (auto& t : running) curl_multi_remove_handle(multi, t->easy);
    }

    // Main thread.
    void Poll() {
        std::vector<Completion> ready;
        {
            std::lock_guard lock(mutex);
            // The swap frees the lock at once, and the states are then filled without blocking the
            // worker.
            ready.swap(completed);
        }
        for (Completion& c : ready) {
            HttpRequestState& s = *c.state;
            s.statusCode = c.statusCode;
            s.networkError = c.networkError;
            s.fileError = c.fileError;
            s.error = std::move(c.error);
            s.headers = std::move(c.headers);
            s.body = std::move(c.body);
            // Failed requests reach 1 as well, so progress alone does not mean success.
            s.progress = 1.0f;
            s.done = true;
        }
        // Runs after the loop above, so requests finished in this call leave the list right away,
        // as do those whose state is gone.
        std::erase_if(inFlight, [](const std::weak_ptr<HttpRequestState>& weak) {
            auto state = weak.lock();
            if (!state || state->done) return true;
            state->progress = state->liveProgress.load(std::memory_order_relaxed);
            return false;
        });
    }
};

HttpClient::HttpClient(HttpClientOptions options) : worker_(std::make_unique<Worker>(std::move(options))) {}

// Defined here because unique_ptr needs the complete Worker type to destroy it.
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Of(Engine& engine) {
    if (auto* client = engine.GetSystem<HttpClient>()) return *client;
    // Read only when the client is made; later changes to the settings do not reach it.
    HttpClientOptions options =
        engine.hasSettings() ? HttpClientOptions::FromSettings(engine.settings()) : HttpClientOptions{};
    return engine.AddSystem<HttpClient>(std::move(options));
}

HttpRequest HttpClient::Get(std::string_view url) {
    return Start("GET", url, {});
}

HttpRequest HttpClient::Head(std::string_view url) {
    return Start("HEAD", url, {});
}

HttpRequest HttpClient::GetToFile(std::string_view url, const std::filesystem::path& file) {
    return Start("GET", url, {}, file);
}

HttpRequest HttpClient::PostForm(std::string_view url, const std::vector<FormField>& fields) {
    return Start("POST", url, EncodeForm(fields));
}

// Never fails by itself: a bad URL or path shows up later through the handle. The local state
// reference lives past Submit, so the worker cannot take the request for abandoned before the
// caller has its handle.
HttpRequest HttpClient::Start(std::string method, std::string_view url, std::string body,
                              std::filesystem::path file) {
    auto state = std::make_shared<HttpRequestState>();
    state->method = method;
    state->url = std::string(url);
    auto t = std::make_unique<Transfer>();
    t->state = state;
    t->method = std::move(method);
    t->url = std::string(url);
    t->body = std::move(body);
    t->file = std::move(file);
    worker_->Submit(std::move(t));
    return HttpRequest(std::move(state));
}

void HttpClient::Poll() {
    worker_->Poll();
}

// Includes transfers that finished on the worker but await Poll, and abandoned ones until the
// worker has let go of them.
size_t HttpClient::pendingCount() const {
    size_t n = 0;
    for (const auto& weak : worker_->inFlight)
        if (auto s = weak.lock(); s && !s->done) ++n;
    return n;
}

}  // namespace engine
