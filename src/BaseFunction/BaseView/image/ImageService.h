#pragma once

#include "platform/ui/Image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Finds every picture of the interface by a base name: the language and colour mode join the name,
// the package's images come before the downloaded ones in the documents' "GD" folder, and the
// search falls back from the most specific variant to the plainest. Only twice-scale files of the
// form <name>_<flag>@2x.png (or .jpg) are found. Main thread only; no cache beyond the package's.
class ImageService {
public:
    ImageService();

    // getImage of the process's service; nil for an empty name or while no service is plugged in.
    static platform::ImagePtr load(const std::string& name);
    // load with stretch caps in points (the left/top caps stay, the middle stretches); nil as load is.
    static platform::ImagePtr loadStretchable(const std::string& name, float leftCap, float topCap);

    // The interface colour mode: 0 "normal", 1 "blue", 2 "red", 3 "orange".
    int32_t UiMode = 0;
    // "en", "zh-Hans" or "zh-Hant", fixed at creation.
    std::string currentLanguage;

    platform::ImagePtr getImage(const std::string& name) const;
    platform::ImagePtr getImageByMode(int32_t mode, const std::string& name) const;
    platform::ImagePtr getImageByDefaultMode(const std::string& name) const;
    static std::optional<std::string> getFlagByMode(int32_t mode);
    // The package image of exactly that name, else <GD>/<name>.png from disk.
    platform::ImagePtr getImageByName(const std::string& name) const;
    // The launch picture for the screen.
    platform::ImagePtr getAppDefaultImage() const;
    const std::string& getCurrentLan() const { return currentLanguage; }
    bool checkLanCnzh() const;
    void setUiMode(int32_t mode) { UiMode = mode; }
    // Stores a changed mode and posts "UpdateUIMode" with the mode as object.
    void setUiImageMode(int32_t mode);

private:
    static std::string preferredLanguage();
    static std::filesystem::path downloadFolder();
    // A downloaded file name must stay one plain path component inside the folder.
    static bool isPlainName(const std::string& name);
    platform::ImagePtr packageImage(const std::string& fileName) const;

    std::filesystem::path _resourePath;
};
