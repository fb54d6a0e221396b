#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/JsonFwd.h"

namespace platform {

// The social-share service. The local stand-in records what was registered and posted and
// answers every post with 200 (or the code a test asks for) on the main run loop; a platform login
// answers the same code with a local account.
class ShareService {
public:
    struct Post {
        std::vector<std::string> platforms;
        std::string content;
        std::string image;
        std::string url;
    };

    static ShareService& shared();

    void registerApp(const std::string& appKey, Json platforms);
    void post(Post post, std::function<void(int responseCode)> answer);
    // The platform's account ("userName", "usid", "accessToken", "iconURL") after a sign-in there.
    void login(const std::string& platformName, std::function<void(int responseCode, const Json& account)> answer);
    void setResponseCode(int code) { responseCode_ = code; }
    const std::vector<Post>& posts() const { return posts_; }
    bool isRegistered() const { return registered_; }

private:
    bool registered_ = false;
    int responseCode_ = 200;
    std::vector<Post> posts_;
};

}  // namespace platform
