#pragma once

#include <cstdint>
#include <memory>

// Told by DataApplication when the application should reload or has loaded.
class AppLoadDelegate {
public:
    virtual ~AppLoadDelegate() = default;
    virtual void onReloadApp() {}
    virtual void onAppLoad(bool isConnected) {}
};

// The connection state of the application and the one listener that wants to hear of reloads.
class DataApplication {
public:
    static std::shared_ptr<DataApplication> shareInstance();

    void reloadApp();
    // Records the connection state and tells the listener.
    void onAppLoad(bool isConnected);
    // Start, restart, sign-in, load checks and log-out need no work of their own here.
    void startDataApplication() {}
    void restartApplication() {}
    void onOauth() {}
    void checkLoadFinish(int32_t flag, bool isSuccess) {}
    void logout() {}

    bool isConnected = false;
    bool isDataLoading = false;
    bool isLogined = false;
    bool isNetValid = true;
    std::weak_ptr<AppLoadDelegate> loadDelegate;
    int32_t loadFlag = 0;
    int32_t loadFinishFlag = 0;
    int32_t reloadCount = 2;
};
