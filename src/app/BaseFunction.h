#pragma once

#include <memory>
#include <string>

// The global settings object: the edition flag and the analytics service's application key.
class BaseFunction {
public:
    static std::shared_ptr<BaseFunction> shareInstance();

    // The second edition's servers, products and fonts; chosen by the server settings.
    bool IsEnVersion() const;
    const std::string& AnalyticsKey() const { return analyticsKey_; }
    void setAnalyticsKey(std::string key) { analyticsKey_ = std::move(key); }

private:
    std::string analyticsKey_ = "f0e1d2c3b4a5968778695a4b";
};
