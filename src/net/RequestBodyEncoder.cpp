#include "net/RequestBodyEncoder.h"

#include <ostream>
#include <streambuf>

#include "net/Encrypt3DESandBase64.h"
#include "platform/foundation/Json.h"
#include "platform/net/ReusedBuffer.h"

namespace {
// Passed as the key argument, which the cipher ignores.
constexpr const char* kIgnoredKey = "k7Qm2Xr9Tb4Wn8Ly3Hc6Vd1Fz5Gs0Jpa";

// A stream's output appended to a string: Json writes its text through it straight into a buffer
// that serves every request, where Json::dump would grow a new string each time.
class AppendingStreamBuffer : public std::streambuf {
public:
    explicit AppendingStreamBuffer(std::string& text) : text_(text) {}

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) text_.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        text_.append(bytes, size_t(count));
        return count;
    }

private:
    std::string& text_;
};

// The compact text of `fields`, as Json::dump writes it. Text that is not UTF-8 is replaced rather
// than failing the request; the stream refuses it, so only such fields take the slower second way.
void writeCompactJson(const Json& fields, std::string& text) {
    AppendingStreamBuffer buffer(text);
    std::ostream stream(&buffer);
    try {
        stream << fields;
    } catch (const Json::type_error&) {
        text = fields.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}
}  // namespace

std::string RequestBodyEncoder::encode(const Json& fields, int encoding) {
    std::string body;
    encode(fields, body, encoding);
    return body;
}

void RequestBodyEncoder::encode(const Json& fields, std::string& body, int encoding) {
    body.clear();
    if (encoding != kGameEncoding) return;
    // The JSON text lives only until it is encrypted: one buffer per thread serves every request.
    thread_local std::string jsonBuffer;
    platform::ReusedBuffer json(jsonBuffer);
    writeCompactJson(fields, json.text());
    Encrypt3DESandBase64::encryptStringWithKey(json.text(), kIgnoredKey, body);
}

Json RequestBodyEncoder::requestFields(const std::string& method, const Json& arguments) {
    Json fields = Json::object();
    fields["method"] = method;
    fields["arg"] = arguments.is_object() ? arguments : Json::object();
    return fields;
}
