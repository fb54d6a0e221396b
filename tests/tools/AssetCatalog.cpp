/*
 * Reads the tab-separated manifests under tools/ and the JSON files under data/, and expands them
 * into the asset names and ids that the source tree promises. The constructor fills one map of id
 * sets keyed by kind, first from ids.tsv and then from each JSON document. images() and sounds()
 * read their tables again on each call, and images() expands placeholders against those sets. A
 * missing table gives no rows; a row that is too short, or not numeric where a number is due,
 * makes images() or sounds() throw.
 */
#include "tools/AssetCatalog.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Blank lines and lines starting with '#' are skipped. Two tabs in a row give an empty cell
// between them, while a trailing tab adds no cell.
std::vector<std::vector<std::string>> readTable(const fs::path& path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::stringstream split(line);
        std::string cell;
        while (std::getline(split, cell, '\t'))
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Space-separated ids or inclusive dash ranges: "3 5-7" gives {3, 5, 6, 7}. A range whose end is
// below its start adds nothing, and a non-number makes std::stoi throw.
std::set<int> parseRanges(const std::string& text)
{
    std::set<int> ids;
    std::stringstream words(text);
    std::string word;
    while (words >> word) {
        auto dash = word.find('-');
        int first = std::stoi(word.substr(0, dash));
        int last = dash == std::string::npos ? first : std::stoi(word.substr(dash + 1));
        for (int id = first; id <= last; ++id)
            ids.insert(id);
    }
    return ids;
}

std::string fileFor(const std::string& name, const std::string& lookup)
{
    if (lookup == "svc")
        return name + "_normal@2x.png";
    std::string base = name.size() > 4 && name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
    return base + "@2x.png";
}

}  // namespace

AssetCatalog::AssetCatalog(const fs::path& sourceRoot) : root_(sourceRoot)
{
    readFixedIds();
    readData();
}

void AssetCatalog::readFixedIds()
{
    // Only rows of exactly two cells count, the kind and then its ranges; several rows of the same
    // kind add up.
    for (const auto& row : readTable(root_ / "tools" / "ids.tsv"))
        if (row.size() == 2)
            ids_[row[0]].merge(parseRanges(row[1]));
}

void AssetCatalog::readData()
{
    // Without a data folder only the fixed ids remain. Only the top level of data/ is read, and a
    // file that fails to parse is skipped without error.
    if (!fs::is_directory(root_ / "data"))
        return;
    for (const auto& entry : fs::directory_iterator(root_ / "data")) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        Json doc = Json::parse(in, nullptr, false);
        if (!doc.is_discarded())
            collect(doc);
    }
}

void AssetCatalog::collect(const Json& node)
{
    static const std::vector<std::pair<std::string, std::string>> keys = {
        {"monsterId", "monster"}, {"skillId", "skill"}, {"runeId", "rune"},
        {"titleId", "title"}, {"towerId", "tower"}, {"achievementId", "achievement"}};
    // Within one object, only the first listed key that holds an integer is taken, so an object
    // with both monsterId and skillId counts as a monster only; its children are searched either
    // way.
    if (node.is_object()) {
        for (const auto& [key, kind] : keys) {
            auto it = node.find(key);
            if (it == node.end() || !it->is_number_integer())
                continue;
            int id = it->get<int>();
            ids_[kind].insert(id);
            if (kind == "tower") {
                auto index = node.find("towerImageIndex");
                // A tower's picture uses towerImageIndex when that is a positive integer, and the
                // tower id otherwise: tower 4 with index 0 adds 4 to towerimage, while with index
                // 9 it adds 9.
                bool own = index != node.end() && index->is_number_integer() && index->get<int>() > 0;
                ids_["towerimage"].insert(own ? index->get<int>() : id);
            }
            if (kind == "achievement") {
                auto image = node.find("achievementImg");
                if (image != node.end() && image->is_string() && !image->get<std::string>().empty())
                    achievementImages_.insert(image->get<std::string>());
            }
            break;
        }
        for (const auto& [key, value] : node.items())
            collect(value);
    } else if (node.is_array()) {
        for (const auto& value : node)
            collect(value);
    }
}

std::set<int> AssetCatalog::ids(const std::string& kind) const
{
    auto it = ids_.find(kind);
    return it == ids_.end() ? std::set<int>{} : it->second;
}

std::set<std::string> AssetCatalog::achievementImages() const { return achievementImages_; }

std::string AssetCatalog::imageIndex(int monsterId, int level)
{
    // Three pictures per monster, counted from index 0. Monster 2 at level 1 gives 3*2+1-3 = 4,
    // written "00004"; monster 0 gives a negative index and so an empty string.
    int index = 3 * monsterId + level - 3;
    if (index < 0 || index > 65536)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%05d", index);
    return text;
}

std::vector<AssetCatalog::Image> AssetCatalog::images() const
{
    static const std::regex range(R"(\{(\d+)-(\d+)\})");
    static const std::regex field(R"(\{(monster|skill|rune|achievement|tower|towerimage)\})");
    std::vector<Image> out;
    for (const auto& row : readTable(root_ / "tools" / "images.tsv")) {
        const std::string& pattern = row.at(0);
        const std::string& lookup = row.at(1);
        int w = std::stoi(row.at(2)), h = std::stoi(row.at(3));
        auto add = [&](const std::string& name) { out.push_back({name, fileFor(name, lookup), w, h}); };
        std::smatch m;
        // Only the first placeholder found is expanded. A field placeholder is tried before a
        // numeric range, and the text before and after it is kept around each value.
        if (std::regex_search(pattern, m, field)) {
            std::string prefix = m.prefix(), suffix = m.suffix();
            if (m[1] == "monster") {
                // Each monster gives three names, one per level, through its image index; a level
                // whose index falls outside the range is left out.
                for (int id : ids("monster"))
                    for (int level = 0; level < 3; ++level)
                        if (auto index = imageIndex(id, level); !index.empty())
                            add(prefix + index + suffix);
            } else if (m[1] == "achievement") {
                for (const auto& image : achievementImages_)
                    add(prefix + image + suffix);
            } else {
                for (int id : ids(m[1]))
                    add(prefix + std::to_string(id) + suffix);
            }
        } else if (std::regex_search(pattern, m, range)) {
            std::string first = m[1], last = m[2];
            // A start written with a leading zero fixes the width: {01-12} gives 01 to 12, while
            // {1-12} gives 1 to 12 unpadded.
            size_t width = first.starts_with("0") ? first.size() : 0;
            for (int n = std::stoi(first); n <= std::stoi(last); ++n) {
                std::string number = std::to_string(n);
                if (number.size() < width)
                    number.insert(0, width - number.size(), '0');
                add(std::string(m.prefix()) + number + std::string(m.suffix()));
            }
        } else {
            add(pattern);
        }
    }
    return out;
}

std::vector<AssetCatalog::Sound> AssetCatalog::sounds() const
{
    std::vector<Sound> out;
    // The first cell gives the number and the second the file; a row with fewer cells throws.
    for (const auto& row : readTable(root_ / "tools" / "sounds.tsv"))
        out.push_back({std::stoi(row.at(0)), row.at(1)});
    return out;
}
