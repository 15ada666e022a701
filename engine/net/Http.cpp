/*
 * Sends HTTP requests through libcurl, which it loads at run time, and drives them on one thread
 * of its own. Send passes a request to the client, which wraps it in a transfer and queues it; the
 * client's thread admits it, collects the body through Receive and finally fulfils the promise.
 * The queue of arrivals is guarded by a mutex, while the map of running transfers belongs to that
 * thread and needs none. Other threads reach it by waking its poll, after a new request, a
 * cancellation or a stop.
 */
#include "engine/net/Http.h"

#include "engine/core/Device.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/RealTimeHold.h"
#include "engine/core/Settings.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

namespace Engine::Http {

namespace {

constexpr long LongestSilenceSeconds = 30;

/// The functions of libcurl. It is loaded at the first exchange, with the dozens of libraries that it needs, and not at
/// the start: the first frame never needs it, and a game played offline not at all.
struct CurlFunctions {
// One list makes both the members and their lookups in Load, so a function added here is declared
// and found under the same name.
#define ENGINE_CURL_FUNCTIONS(X)                                                                                       \
    X(easy_cleanup)                                                                                                    \
    X(easy_escape)                                                                                                     \
    X(easy_getinfo)                                                                                                    \
    X(easy_init)                                                                                                       \
    X(easy_setopt)                                                                                                     \
    X(easy_strerror)                                                                                                   \
    X(free)                                                                                                            \
    X(global_init)                                                                                                     \
    X(multi_add_handle)                                                                                                \
    X(multi_cleanup)                                                                                                   \
    X(multi_info_read)                                                                                                 \
    X(multi_init)                                                                                                      \
    X(multi_perform)                                                                                                   \
    X(multi_poll)                                                                                                      \
    X(multi_remove_handle)                                                                                             \
    X(multi_wakeup)                                                                                                    \
    X(slist_append)                                                                                                    \
    X(slist_free_all)
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names a member, where parentheses would not help.
#define ENGINE_CURL_DECLARE(name) decltype(&curl_##name) name = nullptr;
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_DECLARE)
#undef ENGINE_CURL_DECLARE
};

CurlFunctions Load() {
    // RTLD_NOW resolves all symbols at once, so an unusable library fails here and not in the
    // middle of an exchange.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw std::runtime_error(fmt::format("Cannot load libcurl: {}", dlerror()));
    }
    CurlFunctions functions;
    const auto find = [library](auto& function, const char* name) {
        // The reference gives the member's own type, so each address is cast to the exact
        // signature from curl.h.
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (!function) {
            throw std::runtime_error(fmt::format("libcurl has no {}", name));
        }
    };
// For easy_init this fills functions.easy_init from the symbol "curl_easy_init".
#define ENGINE_CURL_FIND(name) find(functions.name, "curl_" #name);
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_FIND)
#undef ENGINE_CURL_FIND
#undef ENGINE_CURL_FUNCTIONS
    return functions;
}

const CurlFunctions& Curl() {
    // Initialised once even when several threads come first together. If Load throws, the next
    // call tries again.
    static const CurlFunctions functions = Load();
    return functions;
}

/// One exchange, from its request to its response.
class Transfer {
public:
    explicit Transfer(HttpRequest request) : _request(std::move(request)) {
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
        // Keeps libcurl from using signals for its timeouts, which does not work in a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without a timeout this passes 0, which libcurl takes as no limit; 1.5 s becomes 1500.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout / 1ms));
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_request.connectTimeout / 1ms));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Together with the limit of 1 byte a second, this ends a silent connection. A request
        // with its own timeout passes 0, which turns the check off. Both arms give a long, as the
        // option needs.
        Set(CURLOPT_LOW_SPEED_TIME, _request.timeout > 0s ? 0 : LongestSilenceSeconds);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (const std::string authority = Settings::GetString("net.trustedCa"); !authority.empty()) {
            Set(CURLOPT_CAINFO, authority.c_str());
        }
        if (_request.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
            // This makes the request a POST. libcurl keeps the pointer and does not copy the
            // bytes, so _request must hold the body until the handle is cleaned up.
            Set(CURLOPT_POSTFIELDS, _request.body->data());
        }
        _headers = Curl().slist_append(nullptr, "Expect:"); // Send a large body without asking first.
        for (const auto& [name, value] : _request.headers) {
            // The list copies the string, so a temporary is enough. The list itself is not copied
            // by the handle and has to outlive its use.
            _headers = Curl().slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers);
    }
    // The handle holds this object's address for Receive, so a transfer can be neither copied nor
    // moved.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle goes first, because it still refers to the header list.
        Curl().easy_cleanup(_handle);
        Curl().slist_free_all(_headers);
    }

    CURL* Handle() const { return _handle; }
    Future<HttpResponse> GetFuture() const { return _promise.GetFuture(); }
    bool IsCancelled() const { return _request.stop.stop_requested(); }

    void WakeOnCancel(CURLM* multi) {
        // The callback runs on the thread that asks for the stop, or right here if that has
        // already happened. It therefore only wakes the poll; EndCancelled does the work on the
        // client's thread.
        _onCancel.emplace(_request.stop, [multi] { Curl().multi_wakeup(multi); });
    }

    void Complete(CURLcode code) {
        // Stays 0 when no response came, as after a failed connection.
        long status = 0;
        Curl().easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{ResultOf(code, status), static_cast<int>(status), std::move(_body)};
        if (!response.Succeeded()) {
            response.error = code == CURLE_OK ? fmt::format("HTTP status {}", status) : Curl().easy_strerror(code);
        }
        Log::Guarded([&] { _promise.Set(std::move(response)); });
    }

private:
    // Two codes have a meaning of their own here: a write error comes from Receive refusing a
    // chunk, and the abort code is passed in by EndCancelled. A status of 304 counts as a success,
    // 404 as a protocol error.
    static HttpResult ResultOf(CURLcode code, long status) {
        switch (code) {
        case CURLE_OK: return status < 400 ? HttpResult::Success : HttpResult::ProtocolError;
        case CURLE_OPERATION_TIMEDOUT: return HttpResult::TimedOut;
        case CURLE_WRITE_ERROR: return HttpResult::TooLarge;
        case CURLE_ABORTED_BY_CALLBACK: return HttpResult::Cancelled;
        default: return HttpResult::ConnectionError;
        }
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer._body.size() + size > transfer._request.largestBody) {
            // Taking fewer bytes than were offered makes libcurl end the transfer with
            // CURLE_WRITE_ERROR. With a limit of 100 and 90 bytes held, a chunk of 20 is refused
            // whole.
            return 0;
        }
        transfer._body.append(data, size);
        transfer.ReportProgress();
        return size;
    }

    void ReportProgress() const {
        curl_off_t total = 0;
        Curl().easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The total is -1 when the server names no length, and then no progress is told.
        if (_request.onProgress && total > 0) {
            // The bound call carries its own copy of the function, so it can still run after the
            // transfer is gone. 250 of 1000 bytes give 0.25.
            MainThread::Post(std::bind_front(_request.onProgress, static_cast<float>(_body.size()) / total));
        }
    }

    // easy_setopt is variadic and converts nothing, so callers must pass exactly the type that the
    // option expects; hence 1L and the casts.
    void Set(CURLoption option, auto value) { Curl().easy_setopt(_handle, option, value); }

    RealTimeHold _hold;
    HttpRequest _request;
    CURL* _handle = Curl().easy_init();
    curl_slist* _headers = nullptr;
    std::string _body;
    Promise<HttpResponse> _promise;
    // Declared last, so it is destroyed before the other members; its destruction waits for a
    // callback that is running on another thread.
    std::optional<std::stop_callback<std::function<void()>>> _onCancel;
};

/// Drives all transfers on one thread, so that they share connections and none blocks the pool.
class Client {
public:
    Client() {
        [[maybe_unused]] static const CURLcode initialised = Curl().global_init(CURL_GLOBAL_DEFAULT);
        _multi = Curl().multi_init();
        // The thread starts last, since Drive uses _multi at once.
        _thread = std::jthread([this](const std::stop_token& stop) { Drive(stop); });
    }

    ~Client() {
        Stop();
        // These transfers were never admitted. They must go before _multi does, because their
        // cancel callbacks would wake it.
        _arrived.clear();
        Curl().multi_cleanup(_multi);
    }

    Future<HttpResponse> Start(HttpRequest request) {
        auto transfer = std::make_unique<Transfer>(std::move(request));
        transfer->WakeOnCancel(_multi);
        const std::lock_guard lock(_mutex);
        // The wake-up may come before the transfer is in the queue: AdmitArrived waits for the
        // mutex, which is held until the future has been taken. A wake-up between two polls is not
        // lost, as it ends the next one at once.
        Curl().multi_wakeup(_multi);
        return _arrived.emplace_back(std::move(transfer))->GetFuture();
    }

    void Stop() {
        // After the first call the thread is no longer joinable, so the destructor can call this
        // again.
        if (_thread.joinable()) {
            _thread.request_stop();
            Curl().multi_wakeup(_multi);
            _thread.join();
        }
    }

private:
    void Drive(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            AdmitArrived();
            EndCancelled();
            int count = 0;
            Curl().multi_perform(_multi, &count);
            while (const CURLMsg* message = Curl().multi_info_read(_multi, &count)) {
                // The message becomes invalid when the handle is removed, so End takes both values
                // by copy.
                End(message->easy_handle, message->data.result);
            }
            // Returns early on network activity or a wake-up, and otherwise after a second.
            Curl().multi_poll(_multi, nullptr, 0, 1000, nullptr);
        }
        // Handles leave _multi before the transfers clean them up, which happens when the
        // exchanged map dies after the loop.
        for (const auto& [handle, transfer] : std::exchange(_running, {})) {
            Curl().multi_remove_handle(_multi, handle);
        }
    }

    void AdmitArrived() {
        const std::lock_guard lock(_mutex);
        for (auto& transfer : std::exchange(_arrived, {})) {
            // Read before the move below, which empties the pointer.
            CURL* handle = transfer->Handle();
            Curl().multi_add_handle(_multi, handle);
            _running.emplace(handle, std::move(transfer));
        }
    }

    void EndCancelled() {
        for (auto next = _running.begin(); next != _running.end();) {
            // Steps on before End takes the element out of the map; the other iterators of a map
            // stay valid.
            if (const auto& [handle, transfer] = *next++; transfer->IsCancelled()) {
                End(handle, CURLE_ABORTED_BY_CALLBACK);
            }
        }
    }

    void End(CURL* handle, CURLcode code) {
        Curl().multi_remove_handle(_multi, handle);
        // The extracted node lives to the end of this statement, so the transfer is destroyed just
        // after Complete returns.
        _running.extract(handle).mapped()->Complete(code);
    }

    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _arrived;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
    std::jthread _thread;
};

} // namespace

Future<HttpResponse> Send(HttpRequest request) {
    // Answers with a finished future before Global<Client>() is reached, so an offline game need
    // not load libcurl for it.
    if (Device::GetReachability() == Reachability::NotReachable) {
        const Promise<HttpResponse> promise;
        promise.Set(HttpResponse{.result = HttpResult::ConnectionError, .error = "No network"});
        return promise.GetFuture();
    }
    return Global<Client>().Start(std::move(request));
}

std::string Escape(std::string_view text) {
    // libcurl allocates the result, so its own free must release it. "a b&c" becomes "a%20b%26c".
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        Curl().easy_escape(nullptr, text.data(), static_cast<int>(text.size())), Curl().free);
    return escaped && !text.empty() ? escaped.get() : "";
}

} // namespace Engine::Http
