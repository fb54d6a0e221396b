#pragma once

#include "platform/foundation/Json.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the asset manifests under tools/ promise, read the way the generator reads them: the image
// rows expanded into file names (numbered runs, monster pictures by image index, pictures named
// from the static data), the sound table and the ids that the static data lists.
class AssetCatalog {
public:
    struct Image {
        std::string name;   // the name the game asks for
        std::string file;   // the file under assets/images
        int width = 0;      // points; the file is twice as large
        int height = 0;
    };
    struct Sound {
        int number = 0;
        std::string file;
    };

    explicit AssetCatalog(const std::filesystem::path& sourceRoot);

    std::vector<Image> images() const;
    std::vector<Sound> sounds() const;
    // Fixed ids of tools/ids.tsv joined with those of data/*.json ("monster", "skill", "rune",
    // "tower", "towerimage", "title", "achievement").
    std::set<int> ids(const std::string& kind) const;
    std::set<std::string> achievementImages() const;
    const std::filesystem::path& root() const { return root_; }

    static std::string imageIndex(int monsterId, int level);

private:
    void readFixedIds();
    void readData();
    void collect(const Json& node);

    std::filesystem::path root_;
    std::map<std::string, std::set<int>> ids_;
    std::set<std::string> achievementImages_;
};
