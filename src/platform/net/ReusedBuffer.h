#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Lends a text buffer that outlives its use (a thread_local, a member) for one use at a time. It
// starts each use empty but keeps its memory for the next, so a steady stream of large envelopes
// takes no fresh pages from the system and gives none back. A use that grew it past kKeptBytes
// returns the memory when it ends: one unusually large reply is not held for good.
class ReusedBuffer {
public:
    // Several times the largest envelope the game sends (a 100 KB backup, 137 KB as Base64).
    static constexpr size_t kKeptBytes = 1024 * 1024;

    explicit ReusedBuffer(std::string& text) : text_(text) { text_.clear(); }
    ~ReusedBuffer() {
        if (text_.capacity() > kKeptBytes) std::string().swap(text_);
    }
    ReusedBuffer(const ReusedBuffer&) = delete;
    ReusedBuffer& operator=(const ReusedBuffer&) = delete;

    std::string& text() { return text_; }

private:
    std::string& text_;
};

}  // namespace platform
