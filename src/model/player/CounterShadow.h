#pragma once

#include "platform/foundation/JsonFwd.h"

#include <cstdint>
#include <optional>
#include <string>

// The counter shadow of saved records: each counter is also kept as encoded text in a dictionary
// ("crsValue"), and the shadow wins on reading, so editing the plain number in a save does not pay.
class CounterShadow {
public:
    // Writes the encoded value under the key, making the dictionary first when there is none.
    static void write(Json& crsValue, const std::string& key, int32_t value);
    // The stored text, or nothing.
    static std::optional<std::string> text(Json& crsValue, const std::string& key);
    // The decoded value when a non-empty shadow is stored.
    static std::optional<int32_t> value(Json& crsValue, const std::string& key);

    // Counts the counter `key` of a saved dictionary as a dropped value (logged, and the saved entry
    // kept aside by its loader) when loading reads it as 0 although the save held something for it:
    // a shadow text that does not decode, or, with no shadow standing in, a plain value that is text
    // without a number.
    static void noteLostValue(const Json& saved, const Json& crsValue, const std::string& key);

    // Shadow-first read of a counter: the decoded shadow; otherwise the plain value, after the
    // setter has repaired the shadow (and announced the change where the record announces any).
    template <class Record>
    static int32_t read(Record& record, const std::string& key, int32_t plain, void (Record::*setter)(int32_t))
    {
        if (auto stored = value(record.crsValue, key))
            return *stored;
        (record.*setter)(plain);
        return plain;
    }
};
