// HTTP requests that never block a frame. The answer arrives in a later frame, on the game's thread, and is dropped
// if the component that asked is gone by then.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace tolvo::Http {

struct Response {
    bool ok = false;  // False for no connection, a time-out, an error status or an oversized reply.
    long status = 0;
    std::string body;
    std::string error;
};

struct Limits {
    float seconds = 8;
    std::size_t bytes = 64 * 1024;
};

using Form = std::vector<std::pair<std::string, std::string>>;
using Handler = std::function<void(const Response&)>;

void Get(Ref<Component> owner, const std::string& url, Handler handler, Limits limits = {});
// The fields are sent URL-encoded.
void Post(Ref<Component> owner, const std::string& url, const Form& form, Handler handler, Limits limits = {});
int PendingCount();

// For the frame loop.
void Poll();
void CancelAll();

}  // namespace tolvo::Http
