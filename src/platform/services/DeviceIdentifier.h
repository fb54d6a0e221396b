#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The installation's identifier: a random UUID (upper-case text) made on first use and kept in the
// file "device-id" of the data folder, outside the key/value store. It never comes from hardware.
class DeviceIdentifier {
public:
    // The identifier of the current data folder, created when there is none yet.
    static std::string identifier();
    // The identifier kept in `dataDir`, without creating one.
    static std::optional<std::string> existing(const std::filesystem::path& dataDir);
    static bool isValid(const std::string& text);
};

}  // namespace platform
