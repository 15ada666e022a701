#include "engine/net/Http.h"

#include "engine/core/Device.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/RealTimeHold.h"
#include "engine/core/Settings.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Http {

namespace {

constexpr long LongestSilenceSeconds = 30;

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
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout / 1ms));
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_request.connectTimeout / 1ms));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, _request.timeout > 0s ? 0 : LongestSilenceSeconds);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (const std::string authority = Settings::GetString("net.trustedCa"); !authority.empty()) {
            Set(CURLOPT_CAINFO, authority.c_str());
        }
        if (_request.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
            Set(CURLOPT_POSTFIELDS, _request.body->data());
        }
        _headers = curl_slist_append(nullptr, "Expect:"); // Send a large body without asking first.
        for (const auto& [name, value] : _request.headers) {
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    CURL* Handle() const { return _handle; }
    Future<HttpResponse> GetFuture() const { return _promise.GetFuture(); }
    bool IsCancelled() const { return _request.stop.stop_requested(); }

    void WakeOnCancel(CURLM* multi) {
        _onCancel.emplace(_request.stop, [multi] { curl_multi_wakeup(multi); });
    }

    void Complete(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{ResultOf(code, status), static_cast<int>(status), std::move(_body)};
        if (!response.Succeeded()) {
            response.error = code == CURLE_OK ? fmt::format("HTTP status {}", status) : curl_easy_strerror(code);
        }
        Log::Guarded([&] { _promise.Set(std::move(response)); });
    }

private:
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
            return 0;
        }
        transfer._body.append(data, size);
        transfer.ReportProgress();
        return size;
    }

    void ReportProgress() const {
        curl_off_t total = 0;
        curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (_request.onProgress && total > 0) {
            MainThread::Post(std::bind_front(_request.onProgress, static_cast<float>(_body.size()) / total));
        }
    }

    void Set(CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); }

    RealTimeHold _hold;
    HttpRequest _request;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _body;
    Promise<HttpResponse> _promise;
    std::optional<std::stop_callback<std::function<void()>>> _onCancel;
};

/// Drives all transfers on one thread, so that they share connections and none blocks the pool.
class Client {
public:
    Client() {
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _thread = std::jthread([this](const std::stop_token& stop) { Drive(stop); });
    }

    ~Client() {
        Stop();
        _arrived.clear();
        curl_multi_cleanup(_multi);
    }

    Future<HttpResponse> Start(HttpRequest request) {
        auto transfer = std::make_unique<Transfer>(std::move(request));
        transfer->WakeOnCancel(_multi);
        const std::lock_guard lock(_mutex);
        curl_multi_wakeup(_multi);
        return _arrived.emplace_back(std::move(transfer))->GetFuture();
    }

    void Stop() {
        if (_thread.joinable()) {
            _thread.request_stop();
            curl_multi_wakeup(_multi);
            _thread.join();
        }
    }

private:
    void Drive(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            AdmitArrived();
            EndCancelled();
            int count = 0;
            curl_multi_perform(_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
                End(message->easy_handle, message->data.result);
            }
            curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
        }
        for (const auto& [handle, transfer] : std::exchange(_running, {})) {
            curl_multi_remove_handle(_multi, handle);
        }
    }

    void AdmitArrived() {
        const std::lock_guard lock(_mutex);
        for (auto& transfer : std::exchange(_arrived, {})) {
            CURL* handle = transfer->Handle();
            curl_multi_add_handle(_multi, handle);
            _running.emplace(handle, std::move(transfer));
        }
    }

    void EndCancelled() {
        for (auto next = _running.begin(); next != _running.end();) {
            if (const auto& [handle, transfer] = *next++; transfer->IsCancelled()) {
                End(handle, CURLE_ABORTED_BY_CALLBACK);
            }
        }
    }

    void End(CURL* handle, CURLcode code) {
        curl_multi_remove_handle(_multi, handle);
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
    if (Device::GetReachability() == Reachability::NotReachable) {
        const Promise<HttpResponse> promise;
        promise.Set(HttpResponse{.result = HttpResult::ConnectionError, .error = "No network"});
        return promise.GetFuture();
    }
    return Global<Client>().Start(std::move(request));
}

std::string Escape(std::string_view text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped && !text.empty() ? escaped.get() : "";
}

} // namespace Engine::Http
