#pragma once

#include <string>

#include "platform/foundation/JsonFwd.h"

// The game's post-data encoding of the HTTP client (encoding 3): the fields as compact JSON,
// encrypted into the Base64 envelope text that is the whole request body.
class RequestBodyEncoder {
public:
    static constexpr int kGameEncoding = 3;
    static constexpr const char* kContentType = "Content-Type: application/x-www-form-urlencoded; charset=utf-8";

    // An encoding the client does not know gives an empty body.
    static std::string encode(const Json& fields, int encoding = kGameEncoding);
    // The same into `body`, whose buffer serves again.
    static void encode(const Json& fields, std::string& body, int encoding = kGameEncoding);
    // {"method": name, "arg": arguments}; arguments that are not an object are sent as {}.
    static Json requestFields(const std::string& method, const Json& arguments);
};
