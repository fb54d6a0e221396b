/*
 * Wraps one OpenSSL cipher context that a caller opens for AES-256-CBC or triple DES CBC. The
 * caller either feeds it with update() and closes it with finish(), or drives it in one call with
 * pass(). Input goes to OpenSSL at most kSliceBytes at a time, and each slice's output leaves
 * through a stack buffer to the sink, so only the sink gathers the result. The stream owns the
 * context and frees it when the stream is destroyed.
 */
#include "platform/crypto/CipherStream.h"

#include <openssl/evp.h>

namespace platform {

namespace {
// Room for a slice, a block held back while decrypting and the padding block.
constexpr size_t kCipherOutBytes = CipherStream::kSliceBytes + 2 * EVP_MAX_BLOCK_LENGTH;

std::string_view textOf(const unsigned char* bytes, int length) {
    return {reinterpret_cast<const char*>(bytes), size_t(length)};
}
}  // namespace

std::optional<CipherStream> CipherStream::tripleDesCbc(bool encrypt, std::string_view key, std::string_view iv) {
    return open(EVP_des_ede3_cbc(), encrypt, key, iv);
}

std::optional<CipherStream> CipherStream::aes256Cbc(bool encrypt, std::string_view key, std::string_view iv) {
    return open(EVP_aes_256_cbc(), encrypt, key, iv);
}

std::optional<CipherStream> CipherStream::open(const EVP_CIPHER* type, bool encrypt, std::string_view key,
                                               std::string_view iv) {
    // Lengths are checked against the cipher before any OpenSSL setup: key 32 and IV 16 bytes for
    // AES-256-CBC, key 24 and IV 8 bytes for triple DES.
    if (key.size() != size_t(EVP_CIPHER_get_key_length(type)) || iv.size() != size_t(EVP_CIPHER_get_iv_length(type)))
        return std::nullopt;
    // The deleter frees the context on every return path, a failed init included.
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), type, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                      reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    return CipherStream(std::move(context));
}

bool CipherStream::updateSlice(std::string_view input, unsigned char* out, int& written) {
    return EVP_CipherUpdate(context_.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                            static_cast<int>(input.size())) == 1;
}

bool CipherStream::update(std::string_view input, const Sink& sink) {
    unsigned char out[kCipherOutBytes];
    while (!input.empty()) {
        int written = 0;
        // While decrypting, OpenSSL holds back the last block, so a slice may produce no output at
        // all.
        if (!updateSlice(input.substr(0, kSliceBytes), out, written)) return false;
        if (written > 0) sink(textOf(out, written));
        // The min keeps the shorter last slice from removing past the end of the view.
        input.remove_prefix(std::min(input.size(), kSliceBytes));
    }
    return true;
}

bool CipherStream::finish(const Sink& sink) {
    unsigned char out[kCipherOutBytes];
    int written = 0;
    if (EVP_CipherFinal_ex(context_.get(), out, &written) != 1) return false;
    if (written > 0) sink(textOf(out, written));
    return true;
}

bool CipherStream::pass(std::string_view input, const Sink& sink) {
    // last is the start of the final slice, the largest multiple of kSliceBytes below the size.
    // For 7000 bytes it is 6144, leaving 856 bytes; for exactly 6144 bytes it is 3072. The final
    // slice is therefore empty only when the input is.
    size_t last = input.empty() ? 0 : (input.size() - 1) / kSliceBytes * kSliceBytes;
    if (!update(input.substr(0, last), sink)) return false;
    // The last piece leaves with the padding block, so that every slice before it is whole.
    unsigned char out[kCipherOutBytes];
    int written = 0;
    int padding = 0;
    // The padding block is written right after the final slice's output in the same buffer, so
    // both reach the sink as one piece.
    if (!updateSlice(input.substr(last), out, written) ||
        EVP_CipherFinal_ex(context_.get(), out + written, &padding) != 1)
        return false;
    sink(textOf(out, written + padding));
    return true;
}

}  // namespace platform
