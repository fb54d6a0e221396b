/*
 * Expands printf-style format strings against a list of typed arguments. format walks the text,
 * copying literal runs and turning "%%" into "%", and hands each conversion to parseConversion.
 * convert then checks the chosen argument's kind and either pads text itself or runs printfOne on
 * a spec rebuilt by cleanSpec. Arguments are taken in order unless a conversion names a position.
 * A conversion that is not understood, or whose argument is missing or of the wrong kind, is
 * copied out verbatim and logged.
 */
#include "platform/foundation/Format.h"

#include "platform/foundation/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

namespace platform {

namespace {
constexpr int maxFieldSize = 512;  // widths and precisions above this are refused, not allocated

struct Conversion {
    std::optional<size_t> position;  // from "%N$", counted from 0
    std::string flags;
    int width = -1;
    int precision = -1;
    std::string length;
    char type = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads digits at `at`; nothing when there are none or the number is too large.
std::optional<int> readNumber(std::string_view text, size_t& at)
{
    size_t start = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    int value = 0;
    // from_chars reports an out-of-range error for digits beyond int, so an overlong run fails
    // instead of wrapping; with "%600d" the width 600 exceeds maxFieldSize and the whole
    // conversion is refused.
    auto [end, error] = std::from_chars(text.data() + start, text.data() + at, value);
    if (start == at || error != std::errc() || value > maxFieldSize)
        return std::nullopt;
    return value;
}

// Parses the conversion after the '%' at fmt[at - 1]; `at` ends after it. False when not understood.
bool parseConversion(std::string_view fmt, size_t& at, Conversion& conversion)
{
    size_t save = at;
    // A leading number counts as a position only when '$' follows and it is above zero: "%2$d"
    // takes argument index 1. In "%05d" no '$' follows, so the scan rewinds and the digits are
    // read again as the flag '0' and the width 5.
    if (auto position = readNumber(fmt, at); position && at < fmt.size() && fmt[at] == '$' && *position > 0) {
        conversion.position = size_t(*position - 1);
        ++at;
    } else {
        at = save;
    }
    while (at < fmt.size() && std::string_view("-+ 0#").find(fmt[at]) != std::string_view::npos)
        conversion.flags += fmt[at++];
    if (at < fmt.size() && isDigit(fmt[at])) {
        auto width = readNumber(fmt, at);
        if (!width)
            return false;
        conversion.width = *width;
    }
    if (at < fmt.size() && fmt[at] == '.') {
        ++at;
        auto precision = at < fmt.size() && isDigit(fmt[at]) ? readNumber(fmt, at) : std::optional<int>(0);
        if (!precision)
            return false;
        conversion.precision = *precision;
    }
    // Longer lengths come first in the list: checking "l" before "ll" would leave "%lld" with the
    // type 'l' and fail.
    for (std::string_view length : {"hh", "h", "ll", "l", "q", "L", "z", "j", "t"}) {
        if (fmt.substr(at).starts_with(length)) {
            conversion.length = length;
            at += length.size();
            break;
        }
    }
    if (at >= fmt.size())
        return false;
    conversion.type = fmt[at++];
    return std::string_view("@sdiuxXofFeEgG").find(conversion.type) != std::string_view::npos;
}

std::string printfOne(const std::string& spec, auto value)
{
    // Most results fit the 128-byte stack buffer; a longer one, such as a width of 300, is
    // measured by the first call and printed again into a string of that size plus the terminator,
    // which the resize then drops.
    char small[128];
    int size = std::snprintf(small, sizeof small, spec.c_str(), value);
    if (size < 0)
        return {};
    if (size < int(sizeof small))
        return std::string(small, size_t(size));
    std::string large(size_t(size) + 1, '\0');
    std::snprintf(large.data(), large.size(), spec.c_str(), value);
    large.resize(size_t(size));
    return large;
}

// The printf spec rebuilt from parsed parts only, with the given length and conversion.
std::string cleanSpec(const Conversion& conversion, std::string_view length, char type)
{
    // The parsed length is replaced by the caller's: integers always go out as "ll" with a long
    // long argument and floating-point values with no length and a double, so the printf argument
    // matches its spec whatever length the format named.
    std::string spec = "%";
    for (char flag : conversion.flags)
        if (flag != '#' || (type != 'd' && type != 'u'))
            spec += flag;  // '#' with d or u is undefined in printf
    if (conversion.width >= 0)
        spec += std::to_string(conversion.width);
    if (conversion.precision >= 0)
        spec += "." + std::to_string(conversion.precision);
    spec += length;
    spec += type;
    return spec;
}

std::string shortestNumber(double value)
{
    // Whole values inside the int64 range print without a fraction, so 3.0 gives "3"; others take
    // to_chars' shortest text that reads back to the same double, so 0.1 gives "0.1".
    if (value == static_cast<double>(static_cast<int64_t>(value)) && value > -9.2e18 && value < 9.2e18)
        return std::to_string(static_cast<int64_t>(value));
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string padded(std::string text, const Conversion& conversion)
{
    if (conversion.type == 's' && conversion.precision >= 0 && size_t(conversion.precision) < text.size()) {
        size_t cut = size_t(conversion.precision);
        // Continuation bytes have 10 as their top bits; for "é!" (bytes C3 A9 21) under "%.1s",
        // text[1] is A9, so cut falls back to 0 and the result is empty rather than a lone C3.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;  // never cut a UTF-8 character in half
        text.resize(cut);
    }
    // Width counts bytes and pads with spaces only, on the right when '-' is among the flags, else
    // on the left; a '0' flag does not zero-fill text.
    if (conversion.width > 0 && text.size() < size_t(conversion.width)) {
        std::string fill(size_t(conversion.width) - text.size(), ' ');
        text = conversion.flags.find('-') != std::string::npos ? text + fill : fill + text;
    }
    return text;
}

uint64_t asUnsigned(int64_t value, const std::string& length)
{
    // The parsed length decides how many low bits survive: "%hhu" of 300 gives 44, while "ll",
    // "l", "z" and the other lengths keep all 64.
    auto bits = static_cast<uint64_t>(value);
    if (length == "hh")
        return uint8_t(bits);
    if (length == "h")
        return uint16_t(bits);
    if (length.empty())
        return uint32_t(bits);  // like an unsigned int: -1 shows as 4294967295
    return bits;
}

// The converted text, or nothing when the argument does not fit the conversion.
std::optional<std::string> convert(const Conversion& conversion, const FormatArg& arg)
{
    using Kind = FormatArg::Kind;
    switch (conversion.type) {
    case '@':
        if (arg.kind() == Kind::text)
            return padded(arg.text(), conversion);
        return padded(arg.kind() == Kind::integer ? std::to_string(arg.integer()) : shortestNumber(arg.real()),
                      conversion);
    case 's':
        if (arg.kind() != Kind::text)
            return std::nullopt;
        return padded(arg.text(), conversion);
    case 'd':
    case 'i':
        if (arg.kind() != Kind::integer)
            return std::nullopt;
        return printfOne(cleanSpec(conversion, "ll", 'd'), static_cast<long long>(arg.integer()));
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        if (arg.kind() != Kind::integer)
            return std::nullopt;
        return printfOne(cleanSpec(conversion, "ll", conversion.type),
                         static_cast<unsigned long long>(asUnsigned(arg.integer(), conversion.length)));
    // An integer argument is widened to double here, so "%.2f" of 3 gives "3.00".
    default:  // f F e E g G
        if (arg.kind() == Kind::text)
            return std::nullopt;
        double value = arg.kind() == Kind::integer ? static_cast<double>(arg.integer()) : arg.real();
        return printfOne(cleanSpec(conversion, "", conversion.type), value);
    }
}
}  // namespace

std::string format(std::string_view fmt, std::initializer_list<FormatArg> args)
{
    return format(fmt, std::span<const FormatArg>(args.begin(), args.size()));
}

std::string format(std::string_view fmt, std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(fmt.size() + 16);
    size_t nextArg = 0;
    size_t usedArgs = 0;
    size_t at = 0;
    while (at < fmt.size()) {
        size_t percent = fmt.find('%', at);
        out.append(fmt.substr(at, percent == std::string_view::npos ? std::string_view::npos : percent - at));
        if (percent == std::string_view::npos)
            break;
        // A '%' as the last character has nothing after it; parseConversion then fails at the end
        // of the text and the lone '%' is copied out.
        if (percent + 1 < fmt.size() && fmt[percent + 1] == '%') {
            out += '%';
            at = percent + 2;
            continue;
        }
        at = percent + 1;
        Conversion conversion;
        bool understood = parseConversion(fmt, at, conversion);
        // The spec spans exactly what the parser consumed, even on failure, so a "%y" is copied as
        // "%y" and scanning resumes after it.
        std::string_view spec = fmt.substr(percent, at - percent);
        if (!understood) {
            Log::warn("format: conversion \"" + std::string(spec) + "\" not understood in \"" + std::string(fmt) + "\"");
            out.append(spec);
            continue;
        }
        // Only sequential conversions advance nextArg, so in "%2$@ %@" the second conversion still
        // takes argument 0.
        size_t index = conversion.position.value_or(nextArg++);
        std::optional<std::string> text = index < args.size() ? convert(conversion, args[index]) : std::nullopt;
        if (!text) {
            Log::warn("format: " + std::string(index < args.size() ? "argument of the wrong kind" : "missing argument") +
                      " for \"" + std::string(spec) + "\" in \"" + std::string(fmt) + "\"");
            out.append(spec);
            continue;
        }
        // Counting stops at the highest index used, so two arguments with only "%2$@" report none
        // unused.
        usedArgs = std::max(usedArgs, index + 1);
        out += *text;
    }
    if (usedArgs < args.size())
        Log::warn("format: " + std::to_string(args.size() - usedArgs) + " unused argument(s) for \"" + std::string(fmt) + "\"");
    return out;
}

}  // namespace platform
