/*
 * Checks that the game's assets on disk match what its tables and sources ask for. Helpers read
 * tab-separated tables from the source tree, collect ids from the static JSON data, expand the
 * image manifest's name patterns into concrete names, and scan C++ sources for literal image
 * names. The tests then load each name through the image service or by exact name and compare
 * sizes. They also open every sound in the sound table through the SDL audio player.
 */
#include "ImageServiceFixture.h"

#include "BaseFunction/SoundEngine.h"
#include "platform/foundation/Json.h"
#include "platform/sdl/SdlAudioPlayer.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {
const fs::path kSource = brinholdSourceDir();

// Splits each line on tabs; blank lines and lines starting with '#' are skipped, and a file that
// cannot be opened yields no rows.
std::vector<std::vector<std::string>> readTable(const fs::path& path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// "1-3 7" -> 1, 2, 3, 7
std::set<int> parseRanges(const std::string& text)
{
    // Tokens are split on whitespace. A token without a dash is a single id, a reversed range such
    // as 5-3 adds nothing, and a non-numeric token makes std::stoi throw.
    std::set<int> ids;
    std::stringstream parts(text);
    for (std::string part; parts >> part;) {
        auto dash = part.find('-');
        int a = std::stoi(part.substr(0, dash));
        int b = dash == std::string::npos ? a : std::stoi(part.substr(dash + 1));
        for (int i = a; i <= b; ++i) ids.insert(i);
    }
    return ids;
}

// The ids each kind of picture is drawn for: the fixed lists plus every id the static data names.
struct KnownIds {
    // Ids per kind, keyed by the kind names that the manifest's placeholders use.
    std::map<std::string, std::set<int>> numbers;
    // Achievement picture names, taken directly as strings from the data.
    std::set<std::string> achievementImages;

    KnownIds()
    {
        // Fixed ranges come first from ids.tsv (kind, then ranges); ids found in the data are then
        // added to the same sets.
        for (auto& row : readTable(kSource / "tools/ids.tsv")) numbers[row.at(0)] = parseRanges(row.at(1));
        for (auto& entry : fs::directory_iterator(kSource / "data")) {
            // Only .json files under data are walked; other files are ignored.
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            walk(Json::parse(in, nullptr, false));
        }
    }

    void walk(const Json& node)
    {
        if (node.is_object()) {
            static const std::vector<std::pair<std::string, std::string>> keys = {
                {"monsterId", "monster"}, {"skillId", "skill"}, {"runeId", "rune"},
                {"titleId", "title"},     {"towerId", "tower"}, {"achievementId", "achievementid"}};
            for (auto& [key, kind] : keys) {
                // Keys are tried in list order, and the loop stops at the first integer match, so
                // an object with both monsterId and skillId counts only as a monster.
                if (auto it = node.find(key); it != node.end() && it->is_number_integer()) {
                    numbers[kind].insert(it->get<int>());
                    if (kind == "tower") {
                        auto index = node.find("towerImageIndex");
                        // A tower's picture number is its towerImageIndex when that is a positive
                        // integer, and otherwise its own id; towerId 4 with index 0, for example,
                        // gives towerimage 4.
                        bool hasIndex = index != node.end() && index->is_number_integer() && index->get<int>() > 0;
                        numbers["towerimage"].insert(hasIndex ? index->get<int>() : it->get<int>());
                    }
                    break;
                }
            }
            // Checked for every object, whether or not an id key matched.
            if (auto img = node.find("achievementImg"); img != node.end() && img->is_string() && !img->get<std::string>().empty())
                achievementImages.insert(img->get<std::string>());
        }
        // Recurses into both objects and arrays, so ids at any depth are found.
        if (node.is_structured())
            for (auto& child : node) walk(child);
    }

    std::vector<std::string> values(const std::string& kind) const
    {
        std::vector<std::string> out;
        // Achievement pictures are named by the strings from the data, not by numbers.
        if (kind == "achievement") return {achievementImages.begin(), achievementImages.end()};
        if (kind == "monster") {
            // Pictures are numbered 3 x id + level - 3 for levels 0 to 2, five digits.
            for (int id : numbers.at("monster"))
                for (int level = 0; level < 3; ++level) {
                    // Id 1 gives 0, 1 and 2, padded to 00000, 00001 and 00002; id 0 would give -3
                    // to -1, which are skipped.
                    int index = 3 * id + level - 3;
                    if (index < 0) continue;
                    std::string digits = std::to_string(index);
                    out.push_back(std::string(digits.size() < 5 ? 5 - digits.size() : 0, '0') + digits);
                }
            return out;
        }
        // Any other kind gives its ids in decimal, and an unknown kind gives an empty list.
        auto it = numbers.find(kind);
        if (it != numbers.end())
            for (int id : it->second) out.push_back(std::to_string(id));
        return out;
    }
};

// One concrete image the manifest expects: its name, whether it is loaded through the service, and
// its expected size.
struct ManifestImage {
    std::string name;
    bool byService;
    platform::Size size;
};

std::vector<ManifestImage> manifestImages()
{
    KnownIds ids;
    // Only the first placeholder in a name is expanded, and a kind placeholder is tried before a
    // numeric range.
    const std::regex field(R"(\{(monster|skill|rune|achievement|achievementid|tower|towerimage)\})");
    const std::regex range(R"(\{(\d+)-(\d+)\})");
    std::vector<ManifestImage> images;
    for (auto& row : readTable(kSource / "tools/images.tsv")) {
        // Columns are name, loader ('svc' means through the service), width and height.
        bool byService = row.at(1) == "svc";
        platform::Size size{std::stof(row.at(2)), std::stof(row.at(3))};
        const std::string& name = row.at(0);
        std::smatch match;
        std::vector<std::string> names;
        if (std::regex_search(name, match, field)) {
            for (auto& value : ids.values(match[1])) names.push_back(match.prefix().str() + value + match.suffix().str());
        } else if (std::regex_search(name, match, range)) {
            std::string from = match[1];
            // A range keeps zero padding only if its start is written with a leading zero: {01-12}
            // gives 01 to 12, while {1-12} gives 1 to 12.
            size_t width = from.size() > 1 && from[0] == '0' ? from.size() : 0;
            for (int n = std::stoi(from); n <= std::stoi(match[2]); ++n) {
                std::string digits = std::to_string(n);
                if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
                names.push_back(match.prefix().str() + digits + match.suffix().str());
            }
        } else {
            names.push_back(name);
        }
        // Every name expanded from one row shares that row's loader and size.
        for (auto& expanded : names) images.push_back({expanded, byService, size});
    }
    return images;
}

// Literal picture names in the game's sources: asked for through the image service, or by exact name.
std::set<std::pair<std::string, bool>> namesInSources()
{
    // Captures the first string literal argument of each call, and literals containing % are not
    // matched. The flag is true for every call except getImageByName, meaning the name loads
    // through the service.
    const std::regex call(R"re((ImageService::load|getImage|getImageByName)\(\s*"([^"%]+)")re");
    std::set<std::pair<std::string, bool>> names;
    for (auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
        // Only .cpp files under src are scanned.
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
            names.insert({(*it)[2].str(), (*it)[1].str() != "getImageByName"});
    }
    return names;
}
}  // namespace

class AssetTest : public ImageServiceFixture {};

TEST_F(AssetTest, EveryManifestImageLoadsThroughTheImageServiceAtItsSize)
{
    auto images = manifestImages();
    ASSERT_FALSE(images.empty());
    std::vector<std::string> missing, wrongSize;
    for (auto& image : images) {
        // Both lists are filled before anything is reported, so one run names every missing or
        // wrongly sized image.
        auto loaded = image.byService ? service()->getImage(image.name) : service()->getImageByName(image.name);
        if (!loaded) missing.push_back(image.name);
        else if (loaded->size() != image.size) wrongSize.push_back(image.name);
    }
    // The streamed message is built only when the expectation fails, so front() is read only from
    // a non-empty list.
    EXPECT_TRUE(missing.empty()) << "no file for " << missing.size() << " images, first: " << missing.front();
    EXPECT_TRUE(wrongSize.empty()) << wrongSize.size() << " images differ from their manifest size, first: " << wrongSize.front();
}

TEST_F(AssetTest, EveryPictureNamedInTheSourcesHasAFile)
{
    std::vector<std::string> missing;
    for (auto& [name, byService] : namesInSources()) {
        auto loaded = byService ? service()->getImage(name) : service()->getImageByName(name);
        if (!loaded) missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << "no file for " << missing.size() << " names, first: " << missing.front();
}

TEST_F(AssetTest, EverySoundOfTheSoundTableOpens)
{
    ASSERT_TRUE(platform::SdlAudioPlayer::openAudio());
    auto engine = SoundEngine::shareInstance();
    // The engine's name list must have one entry per row of sounds.tsv, so that indexes line up
    // with the table.
    ASSERT_EQ(engine->soundNameArray.size(), readTable(kSource / "tools/sounds.tsv").size());
    std::vector<std::string> missing;
    for (size_t sound = 0; sound < engine->soundNameArray.size(); ++sound)
        if (!engine->getAVAudioPlayer(static_cast<int32_t>(sound))) missing.push_back(engine->soundNameArray[sound]);
    engine->soundArray.clear();
    platform::SdlAudioPlayer::closeAudio();
    EXPECT_TRUE(missing.empty()) << "no playable file for " << missing.size() << " sounds, first: " << missing.front();
}
