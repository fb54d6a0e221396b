#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The file transfers of the dungeon loader. A file is fetched into a temporary file beside its
// place and replaces the old file only when it arrived with at least one byte and the caller
// accepted it (an archive unpacked, a monster file merged); otherwise the old file stays.
// One transfer per local file at a time: a second request for a file on its way shares the
// first one's outcome instead of writing the same file twice.
class DungeonDownloads {
public:
    using Accept = std::function<bool(const std::filesystem::path& received)>;
    using Progress = std::function<void(double fraction)>;
    using Done = std::function<void(bool ok)>;

    static std::shared_ptr<DungeonDownloads> shareInstance();

    void fetch(const std::string& url, const std::string& path, Accept accept, Progress progress, Done done);

    // A URL without any scheme gets "http://" in front; one with a scheme is used as it is.
    static std::string fileUrl(const std::string& url);
    // Unpacks a downloaded archive into the data folder, bounded by the settings
    // "dungeonArchiveMaxBytes" and "dungeonArchiveMaxEntries".
    static bool unpackArchive(const std::filesystem::path& archive);

private:
    struct Waiter {
        Progress progress;
        Done done;
    };
    void finish(const std::string& path, bool ok);

    std::map<std::string, std::vector<Waiter>> inFlight_;
};
