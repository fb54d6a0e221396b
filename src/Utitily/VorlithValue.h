#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Utitily/VorlithClass.h"
#include "platform/foundation/Json.h"

// How each C++ property type is written into a dictionary and read back from a dictionary value.
// `write` answers nothing where the object holds nothing; `read` answers false for a value the
// type cannot hold (it is then left as it was).
namespace VorlithReading {
// Numeric readings of a number, a boolean or numeric text (leading integer / decimal prefix),
// saturated to the range; anything else reads as 0.
int64_t integer(const Json& value, int64_t min, int64_t max);
double real(const Json& value);
bool boolean(const Json& value);
bool isScalar(const Json& value);
// A float written with the fewest digits that read back as the same float (0.1f is 0.1).
Json floatNumber(float value);
// The text form of a plain value: numbers as written, booleans as 1/0.
std::optional<std::string> text(const Json& value);
} // namespace VorlithReading

template <class V> struct VorlithValue;

namespace VorlithReading {
template <class V> V scalar(const Json& value)
{
    if constexpr (std::is_same_v<V, bool>)
        return boolean(value);
    else if constexpr (std::is_floating_point_v<V>)
        return static_cast<V>(real(value));
    else
        return static_cast<V>(integer(value, std::numeric_limits<V>::min(), std::numeric_limits<V>::max()));
}
} // namespace VorlithReading

template <class V, VorlithKind K> struct VorlithScalarValue {
    static constexpr VorlithKind kind = K;
    static std::optional<Json> write(V value)
    {
        if constexpr (std::is_same_v<V, float>)
            return VorlithReading::floatNumber(value);
        else
            return Json(value);
    }
    static bool read(const Json& value, V& out, const VorlithProperty&)
    {
        if (!VorlithReading::isScalar(value))
            return false;
        out = VorlithReading::scalar<V>(value);
        return true;
    }
};
template <> struct VorlithValue<int32_t> : VorlithScalarValue<int32_t, VorlithKind::Int32> {};
template <> struct VorlithValue<int64_t> : VorlithScalarValue<int64_t, VorlithKind::Int64> {};
template <> struct VorlithValue<double> : VorlithScalarValue<double, VorlithKind::Double> {};
template <> struct VorlithValue<float> : VorlithScalarValue<float, VorlithKind::Float> {};
template <> struct VorlithValue<bool> : VorlithScalarValue<bool, VorlithKind::Bool> {};

template <> struct VorlithValue<std::string> {
    static constexpr VorlithKind kind = VorlithKind::String;
    static std::optional<Json> write(const std::string& value) { return Json(value); }
    static bool read(const Json& value, std::string& out, const VorlithProperty&)
    {
        auto text = VorlithReading::text(value);
        if (!text)
            return false;
        out = std::move(*text);
        return true;
    }
};

template <> struct VorlithValue<std::optional<std::string>> {
    static constexpr VorlithKind kind = VorlithKind::OptionalString;
    static std::optional<Json> write(const std::optional<std::string>& value)
    {
        if (!value)
            return std::nullopt;
        return Json(*value);
    }
    static bool read(const Json& value, std::optional<std::string>& out, const VorlithProperty&)
    {
        auto text = VorlithReading::text(value);
        if (!text)
            return false;
        out = std::move(text);
        return true;
    }
};

template <> struct VorlithValue<Json> {
    static constexpr VorlithKind kind = VorlithKind::Json;
    static std::optional<Json> write(const Json& value)
    {
        if (value.is_null())
            return std::nullopt;
        return value;
    }
    // Arrays keep their plain elements; dictionary elements only when the element class says
    // "dictionary" (a Json array cannot hold model objects).
    static bool read(const Json& value, Json& out, const VorlithProperty& property);
};

template <class M> struct VorlithValue<std::shared_ptr<M>> {
    static_assert(std::is_base_of_v<Vorlith, M>, "object properties hold model classes");
    static constexpr VorlithKind kind = VorlithKind::Object;
    static std::optional<Json> write(const std::shared_ptr<M>& value)
    {
        if (!value)
            return std::nullopt;
        Json dic = value->toDictionary();
        if (dic.empty())
            return std::nullopt;
        return dic;
    }
    static bool read(const Json& value, std::shared_ptr<M>& out, const VorlithProperty&)
    {
        if (!value.is_object())
            return false;
        out = M::objectFromDictionary(value);
        return true;
    }
};

// Builds a dictionary element of an array as an object of the named class (a kind of `base`).
std::shared_ptr<Vorlith> vorlithElementFromDictionary(const Json& element, const VorlithProperty& property,
                                                      const VorlithClass& base);

template <class M> struct VorlithValue<std::vector<std::shared_ptr<M>>> {
    static_assert(std::is_base_of_v<Vorlith, M>, "object arrays hold model classes");
    static constexpr VorlithKind kind = VorlithKind::ObjectArray;
    static std::optional<Json> write(const std::vector<std::shared_ptr<M>>& value)
    {
        Json array = Json::array();
        for (const auto& element : value) {
            if (element)
                array.push_back(element->toDictionary());
        }
        return array;
    }
    // Only dictionary elements can become objects; other elements are dropped.
    static bool read(const Json& value, std::vector<std::shared_ptr<M>>& out, const VorlithProperty& property)
    {
        if (!value.is_array())
            return false;
        std::vector<std::shared_ptr<M>> elements;
        elements.reserve(value.size());
        for (const auto& element : value) {
            if (!element.is_object())
                continue;
            if (property.elementClass.empty()) {
                elements.push_back(M::objectFromDictionary(element));
            } else if (auto object = std::dynamic_pointer_cast<M>(
                           vorlithElementFromDictionary(element, property, M::staticClass()))) {
                elements.push_back(std::move(object));
            }
        }
        out = std::move(elements);
        return true;
    }
};

// Arrays of plain values: elements are read like a scalar property of the element type.
template <class E> struct VorlithValue<std::vector<E>> {
    static_assert(std::is_arithmetic_v<E> || std::is_same_v<E, std::string>, "plain arrays hold numbers or text");
    static constexpr VorlithKind kind = VorlithKind::ValueArray;
    static std::optional<Json> write(const std::vector<E>& value)
    {
        Json array = Json::array();
        for (const auto& element : value) {
            if constexpr (std::is_same_v<E, std::string>)
                array.push_back(element);
            else
                array.push_back(*VorlithValue<E>::write(element));
        }
        return array;
    }
    static bool read(const Json& value, std::vector<E>& out, const VorlithProperty& property)
    {
        if (!value.is_array())
            return false;
        std::vector<E> elements;
        elements.reserve(value.size());
        for (const auto& element : value) {
            E item{};
            if (VorlithValue<E>::read(element, item, property))
                elements.push_back(std::move(item));
        }
        out = std::move(elements);
        return true;
    }
};
