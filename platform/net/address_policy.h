#pragma once

#include <string>

namespace lv {

// Where the app's own network requests may go: https anywhere, plain http only to this machine
// (the loopback addresses), nothing else. `why` says what is wrong with a refused address.
bool isAllowedAddress(const std::string& url, std::string& why);

// True for "localhost", any 127.x.x.x address and "::1" (with or without brackets).
bool isLoopbackHost(const std::string& host);

}  // namespace lv
