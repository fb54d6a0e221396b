#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

struct evp_cipher_ctx_st;
struct evp_cipher_st;

namespace platform {

// One pass of an OpenSSL block cipher (CBC, PKCS7 padding) whose output leaves through a small
// buffer a slice at a time, so a large text is never held a second time while it is enciphered.
class CipherStream {
public:
    // Whole blocks of 8 and 16 bytes and whole Base64 groups of 3.
    static constexpr size_t kSliceBytes = 3072;
    using Sink = std::function<void(std::string_view output)>;

    // Nothing when the key or IV length does not suit the cipher or OpenSSL fails.
    static std::optional<CipherStream> tripleDesCbc(bool encrypt, std::string_view key, std::string_view iv);
    static std::optional<CipherStream> aes256Cbc(bool encrypt, std::string_view key, std::string_view iv);

    // The whole text at once: when encrypting, every slice but the last is kSliceBytes long.
    bool pass(std::string_view input, const Sink& sink);
    // The text in pieces, then the padding. False on a bad padding or any OpenSSL failure.
    bool update(std::string_view input, const Sink& sink);
    bool finish(const Sink& sink);

private:
    using Context = std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)>;
    explicit CipherStream(Context context) : context_(std::move(context)) {}
    static std::optional<CipherStream> open(const evp_cipher_st* type, bool encrypt, std::string_view key,
                                            std::string_view iv);
    bool updateSlice(std::string_view input, unsigned char* out, int& written);

    Context context_;
};

}  // namespace platform
