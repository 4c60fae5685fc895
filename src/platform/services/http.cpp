/*
 * Runs requests through libcurl's multi interface, a step per frame. `Get` and `Post` pass through
 * `Send`, which keeps a `Transfer` in the list while libcurl works on it. `Poll` moves them all on
 * and gives each completed one to `Finish`, which removes it and calls the handler under its
 * owner's guard. `CancelAll` drops the rest without calling their handlers.
 */
#include "platform/services/http.h"

#include <curl/curl.h>

#include <list>

namespace tolvo::Http {
namespace {

struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl{curl_easy_init(), &curl_easy_cleanup};
    Ref<Component> owner;
    Handler handler;
    std::size_t mostBytes = 0;
    Response response;
};

// Made at the first request, so a game that never asks never starts the library.
CURLM* multi = nullptr;
// A list, because libcurl holds the address of each transfer for `Receive`, and list elements stay
// put when others come and go.
std::list<Transfer> transfers;

std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    // Returning fewer bytes than offered makes libcurl abort the transfer. With a limit of 65536
    // and 65000 held, a piece of 1000 ends it.
    if (transfer.response.body.size() + size > transfer.mostBytes) return 0;
    transfer.response.body.append(data, size);
    return size;
}

std::string Escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

void Send(Ref<Component> owner, const std::string& url, const std::string* body, Handler handler, Limits limits) {
    if (!multi) multi = curl_multi_init();
    Transfer& transfer = transfers.emplace_back();
    transfer.owner = owner;
    transfer.handler = std::move(handler);
    transfer.mostBytes = limits.bytes;
    CURL* curl = transfer.curl.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Or a name look-up that has timed out would be waited for, inside a frame.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // The copying option is needed: the body is a local of `Post` and is gone before the transfer
    // runs.
    if (body) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body->c_str());
    curl_multi_add_handle(multi, curl);
}

void Finish(CURL* curl, CURLcode result) {
    const auto found = std::ranges::find(transfers, curl, [](const Transfer& t) { return t.curl.get(); });
    curl_multi_remove_handle(multi, curl);
    // Moved out and erased before the handler runs, so the handler may send new requests and
    // `PendingCount` no longer counts this one.
    Transfer transfer = std::move(*found);
    transfers.erase(found);

    Response& response = transfer.response;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // The division accepts 200 to 299: 204 gives 2, 404 gives 4.
    response.ok = result == CURLE_OK && response.status / 100 == 2;
    if (!response.ok)
        response.error = result == CURLE_OK ? "status " + std::to_string(response.status) : curl_easy_strerror(result);
    if (transfer.owner && transfer.handler) transfer.owner->Guarded([&] { transfer.handler(response); });
}

}  // namespace

void Get(Ref<Component> owner, const std::string& url, Handler handler, Limits limits) {
    Send(owner, url, nullptr, std::move(handler), limits);
}

void Post(Ref<Component> owner, const std::string& url, const Form& form, Handler handler, Limits limits) {
    std::string body;
    // The fields name = "Ann B" and score = "7" become "name=Ann%20B&score=7".
    for (const auto& [key, value] : form) body += (body.empty() ? "" : "&") + Escape(key) + "=" + Escape(value);
    Send(owner, url, &body, std::move(handler), limits);
}

int PendingCount() {
    return static_cast<int>(transfers.size());
}

void Poll() {
    // Also covers the time before the first request, when `multi` is still null.
    if (transfers.empty()) return;
    int left = 0;
    curl_multi_perform(multi, &left);
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        // `Finish` gets plain values, since the message is no longer valid once the handle is
        // removed from `multi`.
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void CancelAll() {
    // Handles must leave `multi` before `clear` frees them, and `multi` itself goes last. Its
    // pointer is nulled, so a later request makes a new one.
    for (const Transfer& transfer : transfers) curl_multi_remove_handle(multi, transfer.curl.get());
    transfers.clear();
    if (multi) curl_multi_cleanup(std::exchange(multi, nullptr));
}

}  // namespace tolvo::Http
