#include "net/RequestBodyEncoder.h"

#include "net/Encrypt3DESandBase64.h"

namespace {
// Passed as the key argument, which the cipher ignores.
constexpr const char* kIgnoredKey = "k7Qm2Xr9Tb4Wn8Ly3Hc6Vd1Fz5Gs0Jpa";
}  // namespace

std::string RequestBodyEncoder::encode(const Json& fields, int encoding) {
    if (encoding != kGameEncoding) return {};
    // Text that is not UTF-8 is replaced rather than failing the request.
    std::string json = fields.dump(-1, ' ', false, Json::error_handler_t::replace);
    return Encrypt3DESandBase64::encryptStringWithKey(json, kIgnoredKey);
}

Json RequestBodyEncoder::requestFields(const std::string& method, const Json& arguments) {
    Json fields = Json::object();
    fields["method"] = method;
    fields["arg"] = arguments.is_object() ? arguments : Json::object();
    return fields;
}
