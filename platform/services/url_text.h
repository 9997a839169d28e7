#pragma once

#include <map>
#include <string>

namespace lv {

// Percent-encodes every byte except the unreserved ones (letters, digits, "-", ".", "_", "~"),
// so that any text can stand as one path segment or one query value.
std::string percentEncode(const std::string& text);

// "key=value&key=value" with both sides percent-encoded: a query string or a form body.
std::string formEncode(const std::map<std::string, std::string>& fields);

}  // namespace lv
