/*
 * Sends each JSON post from a worker thread and brings the answer back through the Dispatcher.
 * PostJson lists a Transfer and starts its worker, which runs Send and posts the response; the
 * posted step removes the Transfer and calls back. The list has no lock, because the workers
 * themselves never change it.
 */
#include "platform/Http.h"

#include "platform/Dispatcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <thread>

namespace Platform {

namespace {

constexpr std::size_t k_LargestAnswerBytes = 1 << 20;
constexpr int k_StopCheckMilliseconds = 20;

struct Request {
    std::string Url;
    std::string Body;
    double TimeoutSeconds;
};

// Curl takes a return other than count as a write error, so too long an answer fails the request:
// with 1040000 bytes held, a piece of 16384 would make 1056384, over the limit of 1048576.
std::size_t Collect(char* data, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > k_LargestAnswerBytes)
        return 0;
    body.append(data, count);
    return count;
}

// Goes through the multi interface because that one can be left at any moment.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), easy);
    int running = 0;
    // Each wait lasts 20 milliseconds at most, so a stop request is soon seen even while the
    // server is silent.
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, k_StopCheckMilliseconds, nullptr);
    int unread = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &unread);
    // Without a message the transfer did not finish. The result is copied here because removing
    // the handle invalidates the message.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

HttpResponse Send(const Request& request, const std::stop_token& stop) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK)
        return {.Error = curl_easy_strerror(started)};

    HttpResponse response;
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(easy.get(), CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    // Curl keeps this pointer without copying the text, so the request must outlive Perform.
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, request.Body.c_str());
    // Curl reads 0 as no limit, so 0.0004 seconds, which the cast turns into 0, becomes 1
    // millisecond.
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.TimeoutSeconds * 1000)));
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response.Body);

    // The fresh response drops any partial body and leaves the status at 0.
    if (const CURLcode result = Perform(easy.get(), stop); result != CURLE_OK)
        return {.Error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.Status = static_cast<int>(status);
    if (!response.IsSuccess())
        response.Error = "HTTP status " + std::to_string(status);
    return response;
}

} // namespace

// Requests are rare, so each has a thread of its own. The callback never leaves the main thread.
struct Http::Transfer {
    Done OnDone;
    std::jthread Worker;
};

Http::Http(Dispatcher& dispatcher) : m_Dispatcher(dispatcher) {}

// All workers are told to stop before the list's destruction joins them one by one, so their waits
// overlap.
Http::~Http() {
    for (Transfer& transfer : m_Transfers)
        transfer.Worker.request_stop();
}

void Http::PostJson(std::string url, std::string body, double timeoutSeconds, Done done) {
    const auto transfer = m_Transfers.insert(m_Transfers.end(), {std::move(done)});
    const Request request{std::move(url), std::move(body), timeoutSeconds};
    transfer->Worker = std::jthread([this, transfer, request](const std::stop_token& stop) {
        // Send runs on the worker, while the capture is made; only the body of this lambda waits
        // for the Dispatcher.
        m_Dispatcher.Post([this, transfer, response = Send(request, stop)] {
            // Erasing destroys the Transfer and joins its worker, so the callback is moved out
            // first.
            const Done onDone = std::move(transfer->OnDone);
            m_Transfers.erase(transfer);
            if (onDone)
                onDone(response);
        });
    });
}

} // namespace Platform
