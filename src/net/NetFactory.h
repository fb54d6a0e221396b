#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Json.h"

// Download paths and objects by type.
class INetFactory {
public:
    virtual ~INetFactory() = default;
    virtual bool isFileExist(const std::string& path) const = 0;
    virtual std::optional<std::string> getpathWithType(int32_t type) const = 0;
    virtual std::optional<Json> getobjectWithType(int32_t type, const Json& para) const = 0;
};

// Where downloads of the older layer go: the folder "DownFiles" of the caches folder, one file per
// text named by its MD5.
class NetFactory : public INetFactory {
public:
    bool isFileExist(const std::string& path) const override;
    std::optional<std::string> getpathWithType(int32_t) const override { return std::nullopt; }
    std::optional<Json> getobjectWithType(int32_t, const Json&) const override { return std::nullopt; }

    // The path of the text's download with the extension; the folder is made when missing.
    static std::string getdownDir(const std::string& text, const std::string& saveFormat);
    // Removes the folder with what it holds.
    static void deleteDir();
};
