/*
 * Runs web requests on one curl multi handle, without threads of its own. Start wraps a query in a
 * Transfer, and Poll moves the transfers on, hands results to their responses and fails those that
 * have stalled. Nothing moves between calls of Poll, so it has to be called regularly. Responses
 * are held weakly: when nobody keeps one any more, the next Poll drops its transfer.
 */
#include "platform/desktop/services/CurlWeb.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Text.h"
#include "engine/services/Settings.h"

namespace platform {
namespace {

const engine::Setting<bool> kNetworkReachable("network.reachable", true);

constexpr std::size_t kLargestBodyBytes = std::size_t{1} << 30;
constexpr long kMostRedirects = 8;

/// A local path may hold spaces and other characters that an address may not.
std::string EscapeFileUrl(const std::string& url) {
    constexpr std::string_view kScheme = "file://";
    if (!url.starts_with(kScheme)) return url;
    // Encoding the whole path also turns its slashes into %2F, so those are put back. A name that
    // really holds "%2F" becomes "%252F" and is not touched.
    return std::string(kScheme) +
           engine::text::Replace(engine::text::UrlEncode(url.substr(kScheme.size())), "%2F", "/");
}

}  // namespace

// One request with its easy handle, header list and body. Curl keeps its address for OnBody, so it
// must stay in place; the list of transfers therefore holds pointers.
class CurlWeb::Transfer {
public:
    Transfer(CURLM* multi, const engine::WebQuery& query, std::weak_ptr<engine::WebResponse> response)
        : _multi(multi), _easy(curl_easy_init()), _response(std::move(response)), _timeout(query.timeoutSeconds) {
        // Curl copies text options, so the temporary string may die after the call.
        SetOption(CURLOPT_URL, EscapeFileUrl(query.url).c_str());
        SetOption(CURLOPT_PROTOCOLS_STR, "http,https,file");
        // Narrower than the line above: a query may name a local file, but a redirect may not lead
        // to one.
        SetOption(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        SetOption(CURLOPT_FOLLOWLOCATION, 1L);
        SetOption(CURLOPT_MAXREDIRS, kMostRedirects);
        SetOption(CURLOPT_NOSIGNAL, 1L);
        SetOption(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        SetOption(CURLOPT_WRITEDATA, this);
        SetBody(query);
        SetHeaders(query.headers);
        curl_multi_add_handle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The order matters: the handle leaves the multi handle before it is freed, and the header
        // list, which curl does not copy, goes last.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    bool Uses(const CURL* easy) const { return easy == _easy; }

    bool IsOver() const {
        const auto response = _response.lock();
        return !response || response->done;
    }

    // Needs a living response; Poll drops transfers without one before it gets here. A status such
    // as 404 is no curl error and finishes normally.
    void Complete(CURLcode result) {
        const auto response = _response.lock();
        if (result != CURLE_OK) return response->Fail(curl_easy_strerror(result));
        // The -1 picks the last request, so headers of redirects on the way are left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));) {
            response->headers.emplace_back(header->name, header->value);
        }
        response->body = std::move(_body);
        constexpr long kFileStatus = 200;
        const long status = Info<long>(CURLINFO_RESPONSE_CODE);
        response->Finish(static_cast<int>(status == 0 ? kFileStatus : status));
    }

    // Updates the progress and fails a transfer that has stood still for too long. The timeout
    // limits silence, not the whole duration: with 10 seconds, a download that receives something
    // every 5 seconds goes on.
    void Watch() {
        if (IsOver()) return;
        const auto response = _response.lock();
        const auto total = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // Curl gives -1 for an unknown length; the progress then stays as it is.
        if (total > 0)
            response->progress = std::min(1.0f, static_cast<float>(_body.size()) / static_cast<float>(total));

        const auto now = std::chrono::steady_clock::now();
        const curl_off_t moved = Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + std::ssize(_body);
        if (std::exchange(_moved, moved) != moved) _lastMove = now;
        if (now - _lastMove > _timeout) response->Fail("Timed out");
    }

private:
    // curl_easy_setopt takes variable arguments and cannot convert them, so the type must be
    // exact: 1L, not 1. The same holds for the type that Info is asked for.
    template <class T>
    void SetOption(CURLoption option, T value) {
        curl_easy_setopt(_easy, option, value);
    }

    template <class T>
    T Info(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(_easy, info, &value);
        return value;
    }

    void SetBody(const engine::WebQuery& query) {
        if (query.method == "GET") return;
        if (query.method == "HEAD") return SetOption(CURLOPT_NOBODY, 1L);
        // The size must be set before the body is copied. Otherwise curl would measure the text
        // itself and stop at a zero byte.
        SetOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body.size()));
        SetOption(CURLOPT_COPYPOSTFIELDS, query.body.c_str());
        // A PUT, for example, is set up like a POST and only the method's name is replaced.
        if (query.method != "POST") SetOption(CURLOPT_CUSTOMREQUEST, query.method.c_str());
    }

    void SetHeaders(const engine::WebFields& headers) {
        for (const auto& [name, value] : headers) {
            std::string line = fmt::format("{}: {}", name, value);
            // A line break would let a value smuggle in a header of its own.
            std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
            _headers = curl_slist_append(_headers, line.c_str());
        }
        SetOption(CURLOPT_HTTPHEADER, _headers);
    }

    static std::size_t OnBody(char* data, std::size_t /*itemSize*/, std::size_t size, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->_body;
        // Taking fewer bytes than offered makes curl end the transfer with a write error, which
        // Complete reports.
        if (body.size() + size > kLargestBodyBytes) return 0;
        body.append(data, size);
        return size;
    }

    CURLM* _multi;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    std::weak_ptr<engine::WebResponse> _response;
    std::string _body;
    std::chrono::duration<float> _timeout;
    std::chrono::steady_clock::time_point _lastMove = std::chrono::steady_clock::now();
    curl_off_t _moved = 0;
};

CurlWeb::CurlWeb() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlWeb::~CurlWeb() {
    // Transfers take themselves off the multi handle, so they must go while it still exists.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

bool CurlWeb::IsReachable() const {
    return kNetworkReachable.Get();
}

void CurlWeb::Start(const engine::WebQuery& query, std::weak_ptr<engine::WebResponse> response) {
    _transfers.push_back(std::make_unique<Transfer>(_multi, query, std::move(response)));
}

void CurlWeb::Poll() {
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsOver(); });
    if (_transfers.empty()) return;

    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        for (const auto& transfer : _transfers) {
            // No transfer is removed inside this loop, since removing its handle would make the
            // message invalid. Finished ones stay until the next Poll.
            if (transfer->Uses(message->easy_handle)) transfer->Complete(message->data.result);
        }
    }
    for (const auto& transfer : _transfers) transfer->Watch();
}

}  // namespace platform
