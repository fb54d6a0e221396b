#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// One argument of format(): text, a whole number or a floating-point number.
class FormatArg {
public:
    enum class Kind { text, integer, real };

    FormatArg(const char* text) : kind_(Kind::text), text_(text ? text : "(null)") {}
    FormatArg(std::string text) : kind_(Kind::text), text_(std::move(text)) {}
    FormatArg(std::string_view text) : kind_(Kind::text), text_(text) {}
    template<std::integral T>
    FormatArg(T value) : kind_(Kind::integer), integer_(static_cast<int64_t>(value))
    {
    }
    template<std::floating_point T>
    FormatArg(T value) : kind_(Kind::real), real_(static_cast<double>(value))
    {
    }

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    int64_t integer() const { return integer_; }  // unsigned 64-bit values keep their bits
    double real() const { return real_; }

private:
    Kind kind_;
    std::string text_;
    int64_t integer_ = 0;
    double real_ = 0;
};

}  // namespace platform
