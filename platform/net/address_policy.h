#pragma once

#include <string>

namespace lv {

// Where the app's own network requests may go: https anywhere, plain http only to this machine
// (the loopback addresses), nothing else. `why` says what is wrong with a refused address.
bool isAllowedAddress(const std::string& url, std::string& why);

// True for "localhost", any 127.x.x.x address and "::1" (with or without brackets).
bool isLoopbackHost(const std::string& host);

// True when both addresses go to the same scheme, host and port (a port left out is the
// scheme's own). Credentials given for one address may follow a redirect to the other only
// then. False when either is not a valid address.
bool sameOrigin(const std::string& a, const std::string& b);

}  // namespace lv
