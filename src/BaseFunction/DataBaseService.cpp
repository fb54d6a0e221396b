/*
 * Wraps one SQLite connection. Statement prepares, binds, steps and finalizes a single query and
 * maps an unopened database or a failed prepare to "no rows". On top of it sit a reply cache in
 * HttpData keyed by integer key and key name, a table of state marks, and a one-off export of the
 * province and city tables to the "province" document. openDatabase must succeed first, otherwise
 * reads come back empty and writes do nothing.
 */
#include "BaseFunction/DataBaseService.h"

#include "BaseFunction/DocumentService.h"
#include "BaseFunction/provinceList.h"
#include "BaseFunction/ServiceManager.h"
#include "platform/foundation/Log.h"

#include <sqlite3.h>

#include <variant>

// One prepared statement with its values bound in order; an unopened database prepares nothing,
// so every step yields no row.
class DataBaseService::Statement {
public:
    using Value = std::variant<int64_t, std::string>;

    Statement(sqlite3* db, const std::string& sql, std::initializer_list<Value> values)
    {
        // A failed prepare is logged only when there is a database to ask for the message, and it
        // leaves statement_ null.
        if (!db || sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) {
            if (db)
                platform::Log::error(std::string("database: ") + sqlite3_errmsg(db));
            statement_ = nullptr;
            return;
        }
        // SQLite parameters are numbered from 1, and values bind in list order to the ? marks.
        int index = 1;
        for (const auto& value : values) {
            if (const auto* number = std::get_if<int64_t>(&value))
                sqlite3_bind_int64(statement_, index++, *number);
            else {
                const auto& text = std::get<std::string>(value);
                // SQLITE_TRANSIENT makes SQLite copy the text, so the value list may go away
                // before stepping. The explicit length keeps embedded NUL bytes.
                sqlite3_bind_text(statement_, index++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
    }
    // sqlite3_finalize on a null statement does nothing, so a failed prepare is fine here. Copying
    // is deleted so each statement is finalized once.
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Returns false on no statement, on end of rows or on error, which ends every read loop.
    bool step() { return statement_ && sqlite3_step(statement_) == SQLITE_ROW; }
    void run()
    {
        // Meant for statements that return no rows; any result other than SQLITE_DONE is logged.
        if (statement_ && sqlite3_step(statement_) != SQLITE_DONE)
            platform::Log::error(std::string("database: ") + sqlite3_errmsg(sqlite3_db_handle(statement_)));
    }
    std::optional<std::string> text(int column) const
    {
        // A missing column (−1 from column) or an SQL NULL both yield nothing.
        if (column < 0)
            return std::nullopt;
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        if (!bytes)
            return std::nullopt;
        // The length comes from sqlite3_column_bytes, read after column_text, so the whole value
        // is kept.
        return std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
    }
    // A missing column reads as 0.
    int64_t integer(int column) const { return column < 0 ? 0 : sqlite3_column_int64(statement_, column); }
    // The column of that name in the current row; -1 when the row has none.
    int column(std::string_view name) const
    {
        // Matches column names exactly, in result order; the first match wins.
        for (int i = 0, count = sqlite3_column_count(statement_); i < count; ++i)
            if (name == sqlite3_column_name(statement_, i))
                return i;
        return -1;
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

namespace {

// Creates only the two tables this class writes. The province and city tables read by setCityInfo
// must already be in the file.
const char* const schema =
    "CREATE TABLE IF NOT EXISTS HttpData(keyid INTEGER, keyname TEXT, HttpUrl TEXT, data TEXT);"
    "CREATE TABLE IF NOT EXISTS StateTable(keyid TEXT, keyname TEXT, State TEXT);";

} // namespace

DataBaseService::DataBaseService() = default;

DataBaseService::~DataBaseService()
{
    // sqlite3_close on a null handle does nothing, so an unopened service destroys cleanly.
    sqlite3_close(dbController_);
}

bool DataBaseService::createDbController()
{
    const auto documents = ServiceManager::getDocumentService();
    return documents && openDatabase(documents->getGameDbPath());
}

bool DataBaseService::openDatabase(const std::string& path)
{
    // Any earlier connection is dropped first, so a failed reopen leaves the service closed rather
    // than on the old file.
    sqlite3_close(dbController_);
    dbController_ = nullptr;
    sqlite3* db = nullptr;
    // Opens in SQLite's serialized threading mode and runs both CREATE statements in one exec.
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) == SQLITE_OK
        && sqlite3_exec(db, schema, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok)
        dbController_ = db;
    else
        sqlite3_close(db);
    platform::Log::info("db:" + path + ", isopen:" + (ok ? "1" : "0"));
    return ok;
}

void DataBaseService::setCityInfo()
{
    const auto list = provinceList::create();
    Statement provinces(dbController_, "SELECT * FROM province;", {});
    while (provinces.step()) {
        auto entry = province::create();
        entry->pid = static_cast<int32_t>(provinces.integer(provinces.column("id")));
        entry->name = provinces.text(provinces.column("domain_name")).value_or("");
        list->provinces.push_back(entry);
    }
    // Each city is appended to every province with the same pid. A city whose province is absent
    // is dropped, and missing tables just give empty lists.
    Statement cities(dbController_, "SELECT * FROM city;", {});
    while (cities.step()) {
        auto entry = city::create();
        entry->cid = static_cast<int32_t>(cities.integer(cities.column("id")));
        entry->pid = static_cast<int32_t>(cities.integer(cities.column("province")));
        entry->name = cities.text(cities.column("name")).value_or("");
        for (const auto& owner : list->provinces)
            if (owner->pid == entry->pid)
                owner->citys.push_back(entry);
    }
    const auto documents = ServiceManager::getDocumentService();
    const auto text = list->getObjectJsonString();
    // Writes the file only when both the document service and the JSON text exist.
    if (documents && text)
        documents->saveStringFile("province", *text);
}

std::optional<std::string> DataBaseService::getStringFromChar(const char* text)
{
    if (!text)
        return std::nullopt;
    return std::string(text);
}

std::string DataBaseService::getDbString(const std::optional<std::string>& text)
{
    return text.value_or("");
}

std::optional<std::string> DataBaseService::getDataByKey(int32_t key, const std::string& keyObj) const
{
    const auto all = getDataArrayByKey(key, keyObj);
    // Rows with empty data are skipped by getDataArrayByKey, so they count as no reply here.
    if (all.empty())
        return std::nullopt;
    return all.front();
}

std::vector<std::string> DataBaseService::getDataArrayByKey(int32_t key, const std::string& keyObj) const
{
    // Both branches are prvalues of the non-copyable Statement, which C++17 initializes in place
    // without copying. An empty keyObj matches rows of any key name.
    Statement query = keyObj.empty()
        ? Statement(dbController_, "SELECT data FROM HttpData WHERE keyid=?", {int64_t{key}})
        : Statement(dbController_, "SELECT data FROM HttpData WHERE keyid=? AND keyname=?", {int64_t{key}, keyObj});
    std::vector<std::string> rows;
    while (query.step())
        if (auto data = query.text(0); data && !data->empty())
            rows.push_back(std::move(*data));
    return rows;
}

void DataBaseService::saveDataByKey(int32_t key, const std::string& keyObj, const std::string& httpUrl, const std::string& data)
{
    // An existing reply is updated in place with its URL; otherwise one row is inserted.
    if (getDataByKey(key, keyObj))
        Statement(dbController_, "UPDATE HttpData SET data=?, HttpUrl=? WHERE keyid=? AND keyname=?",
            {data, httpUrl, int64_t{key}, keyObj}).run();
    else
        Statement(dbController_, "INSERT INTO HttpData(keyid, keyname, HttpUrl, data) VALUES(?, ?, ?, ?)",
            {int64_t{key}, keyObj, httpUrl, data}).run();
}

void DataBaseService::saveState(const std::string& key, const std::string& keyName)
{
    // Each key and key name pair is inserted at most once, with State '1'.
    if (!checkExistState(key, keyName))
        Statement(dbController_, "INSERT INTO StateTable(keyid, keyname, State) VALUES(?, ?, '1')", {key, keyName}).run();
}

bool DataBaseService::checkExistState(const std::string& key, const std::string& keyName) const
{
    Statement query = keyName.empty()
        ? Statement(dbController_, "SELECT count(keyid) FROM StateTable WHERE keyid=?", {key})
        : Statement(dbController_, "SELECT count(keyid) FROM StateTable WHERE keyid=? AND keyname=?", {key, keyName});
    // An empty keyName counts marks of the key under any key name; a failed query reads as absent.
    return query.step() && query.integer(0) > 0;
}
