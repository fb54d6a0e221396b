#include "net/RequestBodyEncoder.h"

#include "net/Encrypt3DESandBase64.h"
#include "platform/foundation/Json.h"

namespace {
// Passed as the key argument, which the cipher ignores.
constexpr const char* kIgnoredKey = "k7Qm2Xr9Tb4Wn8Ly3Hc6Vd1Fz5Gs0Jpa";
}  // namespace

std::string RequestBodyEncoder::encode(const Json& fields, int encoding) {
    if (encoding != kGameEncoding) return {};
    // The JSON text lives only until it is encrypted: one buffer per thread serves every request,
    // so a large one does not grow a new buffer through fresh pages each time.
    thread_local std::string json;
    json.clear();
    // What Json::dump does, into that buffer. Text that is not UTF-8 is replaced rather than failing
    // the request.
    nlohmann::detail::serializer<Json> serializer(nlohmann::detail::output_adapter<char>(json), ' ',
                                                  Json::error_handler_t::replace);
    serializer.dump(fields, false, false, 0);
    return Encrypt3DESandBase64::encryptStringWithKey(json, kIgnoredKey);
}

Json RequestBodyEncoder::requestFields(const std::string& method, const Json& arguments) {
    Json fields = Json::object();
    fields["method"] = method;
    fields["arg"] = arguments.is_object() ? arguments : Json::object();
    return fields;
}
