#pragma once

#include <atomic>
#include <memory>

namespace platform {

// Whether the internet connection is reachable. The desktop stand-in assumes it is; tests and a
// future platform backend set what they see.
class Reachability {
public:
    static Reachability& shared();

    bool isInternetReachable() const { return reachable_; }
    void setInternetReachable(bool reachable) { reachable_ = reachable; }

private:
    std::atomic<bool> reachable_{true};
};

}  // namespace platform
