#pragma once

#include <string>

#include "BaseFunction/BizDataBase.h"

// A version record of the older request layer: the offered version against the running one.
class VersionInfo : public BizDataBase {
public:
    VersionInfo();

    std::string VersionCode = "1.0.0";
    std::string VersionName;
    std::string VersionDesc;
    std::string AppVersionCode;  // the running application's version
    std::string DownloadUrl;
    std::string VersionValue = "2";
    bool IsForceUpdate = false;

    // YES when VersionCode is newer than AppVersionCode, compared part by part as numbers (a
    // missing part counts 0); the first differing part decides.
    bool checkUpdate() const;
    void resetData() override { IsForceUpdate = false; }
};
