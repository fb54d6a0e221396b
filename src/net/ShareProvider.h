#pragma once

#include "net/IShareProvider.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/JsonFwd.h"

// Shares the game on five social platforms and pays a daily crystal reward per platform: 5 for
// the first share there and 5 for a share on a later UTC day than the last one, judged on the game
// server's clock. The records live in the key/value store under "um_share_<type>".
class ShareProvider : public IShareProvider {
public:
    static constexpr int32_t kReward = 5;

    static std::shared_ptr<ShareProvider> shareInstance();

    void lunachShareService() override;
    void shareSnsInfo(int32_t type) override;
    std::optional<std::string> getShareValue(int32_t type) const override;
    // YES when the new time is later and falls on another UTC day (days counted from 1970).
    static bool isCanShare(int64_t newMs, int64_t oldMs);
    void checkEndAndSave(int32_t type);
    static std::string getShareKey(int32_t type);
    static std::optional<std::vector<std::string>> getShareArray(int32_t type);
    static std::string getShareUrl(int32_t type);
    // The share service's answer; only the names of its members are logged.
    void didFinishGetShareDataInViewController(const Json& data);

    // Sign-in through QQ. Account texts and tokens are never logged; what is kept goes to the
    // key/value store under "NotifyAccountInfo".
    void doQQLogin();
    bool checkLogin() const;
    std::optional<std::string> getAccountString() const;
    void saveAccountInfo(const Json& account);
};
