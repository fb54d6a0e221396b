#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

// Something that takes part in the cloud backup: it writes its dictionary into the payload and
// reads it back on a restore.
class CloudDataItem {
public:
    virtual ~CloudDataItem() = default;

    // Fills the dictionary; answers YES once written.
    virtual bool write(Json& dictionary) const = 0;
    // Restores from the dictionary. Answers YES when finished, or NO after taking over the
    // completion, which it then calls itself with whether its restore succeeded.
    virtual bool read(const Json& dictionary, const std::function<void(bool)>& handler) = 0;
    // Whether the dictionary is one the item can restore in full; every item is asked before any
    // item reads, so a payload that one of them refuses changes nothing.
    virtual bool canRead(const Json& dictionary) const { return dictionary.is_object(); }
    // The item's key in the payload; nothing: its class name.
    virtual std::optional<std::string> getKey() const { return std::nullopt; }
    virtual std::string cloudClassName() const = 0;
};
