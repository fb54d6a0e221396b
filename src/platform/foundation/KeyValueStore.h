#pragma once

#include "platform/foundation/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The player's key/value data: one SQLite database in WAL mode with synchronous commits. Every write
// is one transaction, so a crash leaves each entry old or new, never torn. Safe from any thread
// (one connection behind a lock). Failures answer false / nothing and are logged by key, never by value.
class KeyValueStore {
public:
    // The store of the player's data folder, <dataDir>/store.sqlite.
    static KeyValueStore& standard();
    static std::shared_ptr<KeyValueStore> open(const std::filesystem::path& path);

    KeyValueStore();  // opens the standard store
    explicit KeyValueStore(const std::filesystem::path& path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool isOpen() const;
    const std::filesystem::path& path() const { return path_; }

    bool setString(const std::string& key, std::string_view value);
    bool setInteger(const std::string& key, int64_t value);
    bool setDouble(const std::string& key, double value);
    bool setBool(const std::string& key, bool value);
    bool setJson(const std::string& key, const Json& value);
    // Text entries (key, value) written in one transaction: all of them or, on failure, none.
    bool setStrings(const std::vector<std::pair<std::string, std::string>>& entries);

    // Typed reads convert where the meaning is plain: an integer read of "42" or of true gives 42
    // and 1; text that is not a whole number in range gives nothing.
    std::optional<std::string> stringForKey(const std::string& key) const;
    std::optional<int64_t> integerForKey(const std::string& key) const;
    std::optional<double> doubleForKey(const std::string& key) const;
    std::optional<bool> boolForKey(const std::string& key) const;
    // Any entry as JSON: a JSON entry parsed, a scalar entry as its JSON value.
    std::optional<Json> jsonForKey(const std::string& key) const;

    bool contains(const std::string& key) const;
    bool remove(const std::string& key);
    bool removeWithPrefix(const std::string& prefix);
    std::vector<std::string> allKeys() const;

private:
    enum class Kind { text = 0, integer = 1, real = 2, boolean = 3, json = 4 };

    // Runs one statement with its parameters bound by the caller; each row goes to onRow.
    // The caller holds mutex_.
    bool run(const char* sql, const std::function<void(sqlite3_stmt*)>& bind,
             const std::function<void(sqlite3_stmt*)>& onRow, const std::string& what) const;
    bool write(const std::string& key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue);
    // The upsert alone; the caller holds mutex_.
    bool upsert(const std::string& key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue);
    bool removeMatching(const char* sql, const std::string& pattern, const std::string& what);
    sqlite3_stmt* cachedStatement(const char* sql) const;
    bool openDatabase();

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    mutable std::unordered_map<const char*, sqlite3_stmt*> statements_;  // keyed by the SQL literal
};

}  // namespace platform
