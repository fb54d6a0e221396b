#pragma once

#include "model/cloud/CloudDataItem.h"
#include "platform/foundation/Json.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Small named values (counters and flags) kept in the key/value store under "SD_" + name, outside
// the saved player record; every change is announced so achievements and quests can follow it.
class BHShareData : public CloudDataItem, public std::enable_shared_from_this<BHShareData> {
public:
    static std::shared_ptr<BHShareData> shareInstance();

    void setData(const std::string& name, const Json& value, bool postNotify);
    void setIntData(const std::string& name, int32_t intValue);
    std::optional<Json> getData(const std::string& name) const;
    int32_t getIntData(const std::string& name) const;
    void increaseInteger(const std::string& name);
    void increaseInteger(const std::string& name, int32_t count);
    void removeData(const std::string& name);
    void clearTest();

    // Cloud backup item: every "SD_" entry goes into the payload under its full key, and back.
    bool write(Json& dictionary) const override;
    bool read(const Json& dictionary, const std::function<void(bool)>& handler) override;
    std::string cloudClassName() const override { return "BHShareData"; }

    void didCreate();
};
