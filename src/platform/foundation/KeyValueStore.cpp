#include "platform/foundation/KeyValueStore.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/PrivateFolder.h"
#include "platform/foundation/SharedInstance.h"

#include <charconv>
#include <cmath>
#include <sqlite3.h>

namespace platform {

namespace {
constexpr const char* selectSql = "SELECT kind, value FROM entries WHERE key = ?1";
constexpr const char* upsertSql = "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* deleteSql = "DELETE FROM entries WHERE key = ?1";
constexpr const char* deletePrefixSql = "DELETE FROM entries WHERE substr(key, 1, length(?1)) = ?1";
constexpr const char* keysSql = "SELECT key FROM entries ORDER BY key";
constexpr const char* beginSql = "BEGIN IMMEDIATE";
constexpr const char* commitSql = "COMMIT";
constexpr const char* rollbackSql = "ROLLBACK";

std::string columnText(sqlite3_stmt* statement, int column)
{
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The whole text as a number, or nothing (trailing characters, out of range, empty).
template<class Number>
std::optional<Number> parseNumber(const std::string& text)
{
    Number value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}
}  // namespace

KeyValueStore& KeyValueStore::standard() { return *SharedInstance<KeyValueStore>::get(); }

std::shared_ptr<KeyValueStore> KeyValueStore::open(const std::filesystem::path& path)
{
    auto store = std::make_shared<KeyValueStore>(path);
    return store->isOpen() ? store : nullptr;
}

KeyValueStore::KeyValueStore() : KeyValueStore(Paths::dataDir() / "store.sqlite") {}

KeyValueStore::KeyValueStore(const std::filesystem::path& path) : path_(path)
{
    if (!openDatabase()) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

KeyValueStore::~KeyValueStore()
{
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
}

bool KeyValueStore::openDatabase()
{
    // SQLite gives the write-ahead log and its index the database file's permissions.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        auto file = path_;
        file += suffix;
        if (*suffix == 0 || std::filesystem::exists(file)) PrivateFolder::createFile(file);
    }
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        Log::error("cannot open the store " + path_.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
    char* message = nullptr;
    if (sqlite3_exec(db_, setup, nullptr, nullptr, &message) != SQLITE_OK) {
        Log::error("cannot prepare the store " + path_.string() + ": " + (message ? message : ""));
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool KeyValueStore::isOpen() const
{
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

sqlite3_stmt* KeyValueStore::cachedStatement(const char* sql) const
{
    auto found = statements_.find(sql);
    if (found != statements_.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    statements_.emplace(sql, statement);
    return statement;
}

bool KeyValueStore::run(const char* sql, const std::function<void(sqlite3_stmt*)>& bind,
                        const std::function<void(sqlite3_stmt*)>& onRow, const std::string& what) const
{
    sqlite3_stmt* statement = db_ ? cachedStatement(sql) : nullptr;
    if (!statement) {
        Log::error("store " + path_.string() + ": cannot " + what + (db_ ? std::string(": ") + sqlite3_errmsg(db_) : ""));
        return false;
    }
    bind(statement);
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        if (onRow)
            onRow(statement);
    bool ok = result == SQLITE_DONE;
    if (!ok)
        Log::error("store " + path_.string() + ": cannot " + what + ": " + sqlite3_errmsg(db_));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

bool KeyValueStore::write(const std::string& key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue)
{
    std::lock_guard lock(mutex_);
    return upsert(key, kind, bindValue);
}

bool KeyValueStore::upsert(const std::string& key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue)
{
    return run(
        upsertSql,
        [&](sqlite3_stmt* statement) {
            bindText(statement, 1, key);
            sqlite3_bind_int(statement, 2, static_cast<int>(kind));
            bindValue(statement);
        },
        nullptr, "write " + key);
}

bool KeyValueStore::setString(const std::string& key, std::string_view value)
{
    return write(key, Kind::text, [&](sqlite3_stmt* statement) { bindText(statement, 3, value); });
}

bool KeyValueStore::setInteger(const std::string& key, int64_t value)
{
    return write(key, Kind::integer, [&](sqlite3_stmt* statement) { sqlite3_bind_int64(statement, 3, value); });
}

bool KeyValueStore::setDouble(const std::string& key, double value)
{
    return write(key, Kind::real, [&](sqlite3_stmt* statement) { sqlite3_bind_double(statement, 3, value); });
}

bool KeyValueStore::setBool(const std::string& key, bool value)
{
    return write(key, Kind::boolean, [&](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 3, value ? 1 : 0); });
}

bool KeyValueStore::setJson(const std::string& key, const Json& value)
{
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return write(key, Kind::json, [&](sqlite3_stmt* statement) { bindText(statement, 3, text); });
}

bool KeyValueStore::setStrings(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::lock_guard lock(mutex_);
    const auto noBinding = [](sqlite3_stmt*) {};
    if (!run(beginSql, noBinding, nullptr, "begin a transaction"))
        return false;
    for (const auto& entry : entries) {
        if (!upsert(entry.first, Kind::text, [&](sqlite3_stmt* statement) { bindText(statement, 3, entry.second); })) {
            run(rollbackSql, noBinding, nullptr, "roll back a transaction");
            return false;
        }
    }
    if (run(commitSql, noBinding, nullptr, "commit a transaction"))
        return true;
    run(rollbackSql, noBinding, nullptr, "roll back a transaction");
    return false;
}

std::optional<Json> KeyValueStore::jsonForKey(const std::string& key) const
{
    std::optional<Json> found;
    std::lock_guard lock(mutex_);
    run(
        selectSql, [&](sqlite3_stmt* statement) { bindText(statement, 1, key); },
        [&](sqlite3_stmt* statement) {
            switch (static_cast<Kind>(sqlite3_column_int(statement, 0))) {
            case Kind::text: found = columnText(statement, 1); break;
            case Kind::integer: found = static_cast<int64_t>(sqlite3_column_int64(statement, 1)); break;
            case Kind::real: found = sqlite3_column_double(statement, 1); break;
            case Kind::boolean: found = sqlite3_column_int(statement, 1) != 0; break;
            case Kind::json: {
                Json parsed = Json::parse(columnText(statement, 1), nullptr, false);
                if (parsed.is_discarded())
                    Log::error("store entry " + key + " holds unreadable JSON");
                else
                    found = std::move(parsed);
                break;
            }
            }
        },
        "read " + key);
    return found;
}

std::optional<std::string> KeyValueStore::stringForKey(const std::string& key) const
{
    auto value = jsonForKey(key);
    if (!value || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

std::optional<int64_t> KeyValueStore::integerForKey(const std::string& key) const
{
    auto value = jsonForKey(key);
    if (!value)
        return std::nullopt;
    if (value->is_number_integer() || value->is_boolean())
        return value->is_boolean() ? int64_t(value->get<bool>()) : value->get<int64_t>();
    if (value->is_number_float()) {
        double number = value->get<double>();
        // Only values that fit: converting an out-of-range double is undefined.
        if (std::isfinite(number) && number > -9.2e18 && number < 9.2e18)
            return static_cast<int64_t>(number);
        return std::nullopt;
    }
    if (value->is_string())
        return parseNumber<int64_t>(value->get<std::string>());
    return std::nullopt;
}

std::optional<double> KeyValueStore::doubleForKey(const std::string& key) const
{
    auto value = jsonForKey(key);
    if (!value)
        return std::nullopt;
    if (value->is_number())
        return value->get<double>();
    if (value->is_boolean())
        return value->get<bool>() ? 1.0 : 0.0;
    if (value->is_string())
        return parseNumber<double>(value->get<std::string>());
    return std::nullopt;
}

std::optional<bool> KeyValueStore::boolForKey(const std::string& key) const
{
    auto value = jsonForKey(key);
    if (!value)
        return std::nullopt;
    if (value->is_boolean())
        return value->get<bool>();
    if (value->is_number())
        return value->get<double>() != 0;
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        if (text == "YES" || text == "yes" || text == "true" || text == "1")
            return true;
        if (text == "NO" || text == "no" || text == "false" || text == "0")
            return false;
    }
    return std::nullopt;
}

bool KeyValueStore::contains(const std::string& key) const
{
    bool found = false;
    std::lock_guard lock(mutex_);
    run(
        selectSql, [&](sqlite3_stmt* statement) { bindText(statement, 1, key); },
        [&](sqlite3_stmt*) { found = true; }, "read " + key);
    return found;
}

bool KeyValueStore::remove(const std::string& key) { return removeMatching(deleteSql, key, "remove " + key); }

bool KeyValueStore::removeWithPrefix(const std::string& prefix)
{
    return removeMatching(deletePrefixSql, prefix, "remove entries starting with " + prefix);
}

bool KeyValueStore::removeMatching(const char* sql, const std::string& pattern, const std::string& what)
{
    std::lock_guard lock(mutex_);
    return run(sql, [&](sqlite3_stmt* statement) { bindText(statement, 1, pattern); }, nullptr, what);
}

std::vector<std::string> KeyValueStore::allKeys() const
{
    std::vector<std::string> keys;
    std::lock_guard lock(mutex_);
    run(
        keysSql, [](sqlite3_stmt*) {}, [&](sqlite3_stmt* statement) { keys.push_back(columnText(statement, 0)); },
        "list keys");
    return keys;
}

}  // namespace platform
