#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/lifetime.h"

namespace lv {

struct FacebookEvent {
    enum class Type { Session, Request };
    Type type = Type::Session;
    std::string phase;     // Session: "login", "loginCancelled", "loginFailed", ...
    std::string response;  // Request: the response text
    bool isError = false;
};

// The listener of a sign-in. It stays the client's listener until the next sign-in, and runs
// only while its owner is alive.
struct FacebookListener {
    std::function<void(const FacebookEvent&)> onEvent;
    Owner owner;
};

class FacebookClient {
  public:
    virtual ~FacebookClient() = default;
    virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                       FacebookListener listener) = 0;
    // method "GET" or "POST"; fields only for a POST.
    virtual void request(const std::string& path, const std::string& method,
                         const std::map<std::string, std::string>& fields) = 0;
};

}  // namespace lv
