/*
 * Unpacks a zip archive into a folder in two passes over its entries. readEntries first checks
 * every entry's name and Unix file type, and sums the declared sizes and the count against the
 * limits, without writing anything. unpack then walks the entries again in the same order and
 * writes each into a ".unpacking" staging folder inside the target, while extractCurrent counts
 * the real bytes against the same byte limit. moveIntoPlace moves the staged tree into the folder
 * only when every entry was written, and the staging folder is removed in every case.
 */
#include "platform/net/ZipArchive.h"

#include <minizip/unzip.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/foundation/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The high byte of an entry's "version made by" field names the host system. Only for this host
// are the external attributes read as a Unix mode.
constexpr unsigned long kUnixHost = 3;

struct ZipFile {
    // handle is null when the archive cannot be opened, and unpack checks it before use.
    explicit ZipFile(const fs::path& path) : handle(unzOpen64(path.c_str())) {}
    ~ZipFile() {
        if (handle) unzClose(handle);
    }
    unzFile handle;
};

struct Entry {
    std::string name;
    bool isFolder = false;
};

// Only regular files and folders may come out of an archive made on a Unix host.
bool isPlainUnixType(const unz_file_info64& info) {
    // Archives from other hosts carry no Unix mode to check.
    if ((info.version >> 8) != kUnixHost) return true;
    // The mode sits in the upper 16 bits. A link or device type is refused, and a mode of 0 counts
    // as unset.
    unsigned long mode = (info.external_fa >> 16) & S_IFMT;
    return mode == 0 || mode == S_IFREG || mode == S_IFDIR;
}

bool readEntries(unzFile zip, const ZipArchive::Limits& limits, std::vector<Entry>& entries) {
    int64_t declared = 0;
    for (int status = unzGoToFirstFile(zip); status != UNZ_END_OF_LIST_OF_FILE; status = unzGoToNextFile(zip)) {
        if (status != UNZ_OK) return false;
        unz_file_info64 info{};
        std::array<char, 1024> name{};
        if (unzGetCurrentFileInfo64(zip, &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        // One byte of the buffer is held back for the NUL, so a name of 1023 bytes or more may
        // have been cut short and is refused.
        if (info.size_filename >= name.size() - 1) return false;
        Entry entry{std::string(name.data(), info.size_filename)};
        if (!ZipArchive::isSafeEntryName(entry.name) || !isPlainUnixType(info)) {
            Log::warn("zip entry refused: " + entry.name);
            return false;
        }
        // name is never empty here, because isSafeEntryName refuses empty names.
        entry.isFolder = entry.name.back() == '/';
        declared += static_cast<int64_t>(info.uncompressed_size);
        entries.push_back(std::move(entry));
        // Checked after adding, so with maxEntries 20000 the 20001st entry fails.
        if (static_cast<int64_t>(entries.size()) > limits.maxEntries || declared > limits.maxTotalBytes) {
            Log::warn("zip archive too large");
            return false;
        }
    }
    return true;
}

// Writes the current entry, counting real bytes: the sizes in the directory are not trusted.
bool extractCurrent(unzFile zip, const fs::path& target, int64_t& total, int64_t maxTotal) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    std::vector<char> buffer(64 * 1024);
    bool good = static_cast<bool>(out);
    while (good) {
        int read = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (read == 0) break;
        // total runs across all entries, so the byte bound covers the whole archive, not each
        // file.
        total += read;
        good = read > 0 && total <= maxTotal && out.write(buffer.data(), read);
    }
    // Closed even after a failed read. minizip reports a CRC mismatch here once an entry was read
    // to its end.
    bool crcGood = unzCloseCurrentFile(zip) == UNZ_OK;
    return good && crcGood && out.flush();
}

bool moveIntoPlace(const fs::path& staging, const fs::path& folder) {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(staging, error); !error && it != fs::end(it);
         it.increment(error)) {
        fs::path destination = folder / fs::relative(it->path(), staging, error);
        if (error) return false;
        // The iteration reaches a folder before its contents, so destination folders exist before
        // files are renamed into them.
        if (it->is_directory()) {
            fs::create_directories(destination, error);
        } else {
            fs::rename(it->path(), destination, error);
        }
        if (error) return false;
    }
    return !error;
}

}  // namespace

bool ZipArchive::isSafeEntryName(std::string_view name) {
    // A colon is refused, so a name such as "C:x" cannot pass.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    std::string_view rest = name;
    // One trailing slash marks a folder. Any empty, "." or ".." component fails, so "a/b/" passes
    // while "a//b" and "a/../b" do not.
    if (rest.back() == '/') rest.remove_suffix(1);
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return true;
}

bool ZipArchive::unpack(const fs::path& archive, const fs::path& folder) { return unpack(archive, folder, Limits{}); }

bool ZipArchive::unpack(const fs::path& archive, const fs::path& folder, Limits limits) {
    ZipFile zip(archive);
    std::vector<Entry> entries;
    if (!zip.handle || !readEntries(zip.handle, limits, entries)) {
        Log::warn("cannot unpack zip archive " + archive.filename().string());
        return false;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    fs::path staging = folder / ".unpacking";
    // Clears a staging folder left by an earlier unpack that did not finish.
    fs::remove_all(staging, error);
    bool good = fs::create_directories(staging, error);
    int64_t total = 0;
    size_t index = 0;
    // Walks the archive in the order readEntries saw it, so entries[index] describes the current
    // entry. continue still runs the step that advances both.
    for (int status = unzGoToFirstFile(zip.handle); good && status == UNZ_OK && index < entries.size();
         status = unzGoToNextFile(zip.handle), ++index) {
        fs::path target = staging / entries[index].name;
        if (entries[index].isFolder) {
            fs::create_directories(target, error);
            good = !error;
            continue;
        }
        fs::create_directories(target.parent_path(), error);
        good = !error && extractCurrent(zip.handle, target, total, limits.maxTotalBytes);
    }
    // An index equal to the count shows the walk did not stop early on a read error.
    good = good && index == entries.size() && moveIntoPlace(staging, folder);
    fs::remove_all(staging, error);
    if (!good) Log::warn("cannot unpack zip archive " + archive.filename().string());
    return good;
}

}  // namespace platform
