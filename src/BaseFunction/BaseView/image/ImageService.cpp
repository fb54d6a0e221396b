/*
 * Resolves interface pictures by base name for the process's image service. getImage builds
 * candidate names from the language and colour mode and tries each through getImageByMode, most
 * specific first. getImageByMode chooses between the bundle's images folder and the document
 * service's folder by probing for @2x files on disk, while getImageByName takes an exact name with
 * no variants. UiMode is read on every lookup, so a mode change affects the next result;
 * currentLanguage is read from the system once, in the constructor.
 */
#include "BaseFunction/BaseView/image/ImageService.h"

#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/LocalizedStrings.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;
using platform::format;
using platform::ImagePtr;

namespace {
// The package keeps its pictures in this folder of the bundle.
constexpr const char* kImageFolder = "images";

// The error_code overload makes a missing, unreadable or non-regular path answer false instead of
// throwing.
bool fileExists(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}
}  // namespace

// _resourePath must name the same folder that packageImage prefixes with kImageFolder, because
// getImageByMode probes files here and then loads them through packageImage.
ImageService::ImageService() : currentLanguage(preferredLanguage()), _resourePath(platform::Bundle::main().root() / kImageFolder) {}

std::string ImageService::preferredLanguage()
{
    std::string language = platform::LocalizedStrings::shared().language();
    // A system language outside these three falls back by edition: the English edition gets "en",
    // any other gets "zh-Hans".
    if (language == "en" || language == "zh-Hans" || language == "zh-Hant") return language;
    return UiEdition::isEnVersion() ? "en" : "zh-Hans";
}

fs::path ImageService::downloadFolder()
{
    auto documents = ServiceManager::getDocumentService();
    // With no document service the path is empty, which every downloaded-file lookup below treats
    // as having no downloads.
    return documents ? fs::path(documents->getDbPath()) : fs::path();
}

ImagePtr ImageService::load(const std::string& name)
{
    auto service = ServiceManager::getImageService();
    return service && !name.empty() ? service->getImage(name) : nullptr;
}

ImagePtr ImageService::loadStretchable(const std::string& name, float leftCap, float topCap)
{
    auto image = load(name);
    return image ? image->stretchable(leftCap, topCap) : nullptr;
}

bool ImageService::isPlainName(const std::string& name)
{
    // Rejects "", ".", ".." and any name with a forward or back slash, so joining it to the
    // downloads folder stays inside that folder.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

ImagePtr ImageService::packageImage(const std::string& fileName) const
{
    return platform::Image::named(std::string(kImageFolder) + "/" + fileName);
}

std::optional<std::string> ImageService::getFlagByMode(int32_t mode)
{
    switch (mode) {
    case 0: return "normal";
    case 1: return "blue";
    case 2: return "red";
    case 3: return "orange";
    default: return std::nullopt;
    }
}

ImagePtr ImageService::getImageByMode(int32_t mode, const std::string& name) const
{
    auto flag = getFlagByMode(mode);
    if (!flag) return nullptr;
    std::string png2x = format("%@_%@@2x.png", {name, *flag});
    std::string jpg2x = format("%@_%@@2x.jpg", {name, *flag});
    std::string png = format("%@_%@.png", {name, *flag});
    std::string jpg = format("%@_%@.jpg", {name, *flag});
    // A @2x file on disk selects the package, but the image is then requested by the plain name,
    // PNG before JPEG, and downloads are not tried after that.
    if (fileExists(_resourePath / png2x) || fileExists(_resourePath / jpg2x)) {
        if (auto image = packageImage(png)) return image;
        return packageImage(jpg);
    }
    fs::path downloads = downloadFolder();
    // Only png2x is checked; jpg2x differs just in its extension, so it would pass or fail the
    // same test.
    if (downloads.empty() || !isPlainName(png2x)) return nullptr;
    if (fileExists(downloads / png2x)) return platform::Image::fromFile(downloads / png2x);
    if (fileExists(downloads / jpg2x)) return platform::Image::fromFile(downloads / jpg2x);
    return nullptr;
}

ImagePtr ImageService::getImageByDefaultMode(const std::string& name) const { return getImageByMode(0, name); }

ImagePtr ImageService::getImage(const std::string& name) const
{
    // For name "btn", UiMode 1 and language zh-Hans the order is btn_zh-Hans_blue, then
    // btn_en_blue in the English edition only, then btn_blue, then btn_normal; the first non-null
    // image wins. An unknown UiMode leaves only the last, mode 0 attempt.
    ImagePtr image = getImageByMode(UiMode, format("%@_%@", {name, currentLanguage}));
    if (!image && UiEdition::isEnVersion()) {
        if ((image = getImageByMode(UiMode, format("%@_en", {name})))) return image;
    }
    if (!image) image = getImageByMode(UiMode, name);
    if (!image) image = getImageByMode(0, name);
    return image;
}

ImagePtr ImageService::getImageByName(const std::string& name) const
{
    if (auto image = packageImage(name)) return image;
    fs::path downloads = downloadFolder();
    if (downloads.empty() || !isPlainName(name)) return nullptr;
    // Unlike getImageByMode, the downloaded file is the bare name plus .png, with no flag and no
    // @2x suffix.
    fs::path file = format("%@/%@.png", {downloads.string(), name});
    return fileExists(file) ? platform::Image::fromFile(file) : nullptr;
}

ImagePtr ImageService::getAppDefaultImage() const
{
    platform::Size size = platform::Screen::size();
    float scale = platform::Screen::scale();
    // Compares pixel sizes: a 320 by 568 point screen at scale 2 gives 640 by 1136 and the taller
    // launch picture; every other size gets Default.png.
    bool tallPhone = size.width * scale == 640 && size.height * scale == 1136;
    return packageImage(tallPhone ? "Default-568h.png" : "Default.png");
}

bool ImageService::checkLanCnzh() const
{
    std::string lower = currentLanguage;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Case-insensitive: "zh-Hans" and "ZH-HANS" count, "zh-Hant" and "en" do not, and an empty
    // language also counts.
    return lower.empty() || lower == "zh-hans";
}

void ImageService::setUiImageMode(int32_t mode)
{
    // An unchanged mode posts nothing; setUiMode stores a mode without posting at all.
    if (mode == UiMode) return;
    UiMode = mode;
    platform::NotificationCenter::defaultCenter().post("UpdateUIMode", std::make_shared<int32_t>(mode));
}
