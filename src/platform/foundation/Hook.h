#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Every hook alive in the process, under its name, so that the start-up's wiring can be checked as a
// whole: which hooks are plugged, and which were used while empty. Hooks may be made and dropped on
// any thread.
class HookRegistry {
public:
    struct Entry {
        std::string name;
        bool plugged = false;
    };

    // The hooks alive now, in no particular order; a name appears once per hook that has it.
    static std::vector<Entry> hooks();
    // How often each hook name was used while empty since the process started.
    static std::map<std::string, int64_t, std::less<>> emptyUses();

    // A hook's place in the registry, held for exactly the hook's lifetime: an owner that goes takes
    // its hooks out, so the registry never points at a dead one.
    class Registration {
    public:
        explicit Registration(const char* name);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

        const char* name() const { return name_; }
        bool isPlugged() const { return plugged_.load(std::memory_order_acquire); }
        void setPlugged(bool plugged) { plugged_.store(plugged, std::memory_order_release); }
        // Counts a use while nothing is plugged; the first such use of a name is logged as an error.
        void reportEmptyUse() const;

    private:
        const char* name_;
        std::atomic<bool> plugged_{false};
    };
};

template <class Signature>
class Hook;

// A call that a higher layer plugs into a lower one at start-up. Using one that is still empty is a
// wiring fault: it is counted, its first such use is logged as an error, and the call answers the
// fallback (or an empty value) so the lower layer carries on. Every hook is in the registry under
// its own address; it is never copied, so one plugged call is never counted twice. Moving hands the
// plugged call over and leaves the source empty: a moved-to hook keeps its own name and fallback, a
// hook made by moving takes the source's.
template <class R, class... Args>
class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    explicit Hook(const char* name, Function fallback = {}) : registration_(name), fallback_(std::move(fallback)) {}
    Hook(Hook&& other) : Hook(other.name(), other.fallback_) { *this = std::move(other); }
    Hook& operator=(Hook&& other)
    {
        if (this == &other) return *this;
        *this = std::exchange(other.call_, Function{});
        other.registration_.setPlugged(false);
        return *this;
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    Hook& operator=(Function call)
    {
        call_ = std::move(call);
        registration_.setPlugged(static_cast<bool>(call_));
        return *this;
    }
    bool isPlugged() const { return registration_.isPlugged(); }
    const char* name() const { return registration_.name(); }

    R operator()(Args... args) const
    {
        if (call_) return call_(std::forward<Args>(args)...);
        registration_.reportEmptyUse();
        if (fallback_) return fallback_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

private:
    HookRegistry::Registration registration_;
    Function fallback_;
    Function call_;
};

}  // namespace platform
