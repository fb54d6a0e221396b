#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

// Logs, once per hook name for the life of the process, that the named hook was used while
// nothing was plugged into it.
void reportEmptyHook(std::string_view name);

template <class Signature>
class Hook;

// A call that a higher layer plugs into a lower one at start-up. Using one that is still empty is a
// wiring fault: its first such use is logged as an error, and the call answers the fallback (or an
// empty value) so the lower layer carries on.
template <class R, class... Args>
class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    explicit Hook(const char* name, Function fallback = {}) : name_(name), fallback_(std::move(fallback)) {}

    Hook& operator=(Function call)
    {
        call_ = std::move(call);
        return *this;
    }
    bool isPlugged() const { return static_cast<bool>(call_); }
    const char* name() const { return name_; }

    R operator()(Args... args) const
    {
        if (call_) return call_(std::forward<Args>(args)...);
        reportEmptyHook(name_);
        if (fallback_) return fallback_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

private:
    const char* name_;
    Function fallback_;
    Function call_;
};

}  // namespace platform
