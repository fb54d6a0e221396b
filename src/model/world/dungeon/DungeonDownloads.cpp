/*
 * Runs dungeon file transfers through one shared instance. fetch records each caller's progress
 * and completion callbacks in inFlight_, keyed by local path, and starts a network transfer only
 * for the first caller of a path. When that transfer ends, the temporary ".download" file is
 * checked, renamed into place on success, and finish notifies every waiter once. fileUrl and
 * unpackArchive are stateless helpers that callers use to build the address and to accept an
 * archive.
 */
#include "model/world/dungeon/DungeonDownloads.h"

#include <cctype>
#include <system_error>

#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "net/NetService.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/net/ZipArchive.h"

namespace fs = std::filesystem;

std::shared_ptr<DungeonDownloads> DungeonDownloads::shareInstance()
{
    return platform::SharedInstance<DungeonDownloads>::get();
}

std::string DungeonDownloads::fileUrl(const std::string& url)
{
    if (url.empty())
        return url;
    // A scheme is a letter followed by letters, digits, "+", "-" or "." up to "://".
    const size_t colon = url.find("://");
    bool hasScheme = colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(url[0]));
    for (size_t i = 1; hasScheme && i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        hasScheme = std::isalnum(c) || c == '+' || c == '-' || c == '.';
    }
    return hasScheme ? url : "http://" + url;
}

bool DungeonDownloads::unpackArchive(const fs::path& archive)
{
    const auto& settings = platform::Settings::shared();
    platform::ZipArchive::Limits limits;
    // Each limit starts from the archive's own default and may be overridden by the named setting.
    limits.maxTotalBytes = settings.integer("dungeonArchiveMaxBytes", limits.maxTotalBytes, 1);
    limits.maxEntries = settings.integer("dungeonArchiveMaxEntries", limits.maxEntries, 1);
    return platform::ZipArchive::unpack(archive, ServiceManager::getDocumentService()->getDbPath(), limits);
}

void DungeonDownloads::fetch(const std::string& url, const std::string& path, Accept accept, Progress progress,
                             Done done)
{
    // operator[] creates the entry for a new path; a second caller for the same path only joins
    // the list and returns without starting another transfer.
    auto& waiters = inFlight_[path];
    waiters.push_back({std::move(progress), std::move(done)});
    if (waiters.size() > 1)
        return;
    DocumentService::createDirectory(fs::path(path).parent_path().string());
    fs::path received = path + ".download";
    // Capturing the shared instance keeps it alive until the transfer calls back.
    auto self = shareInstance();
    NetService::shareInstance()->downFilesOfType(
        url, received,
        [self, path, received, accept = std::move(accept)](const Json&, bool success, bool isProgress, double fraction) {
            if (isProgress) {
                const auto found = self->inFlight_.find(path);
                if (found != self->inFlight_.end())
                    for (const auto& waiter : std::vector<Waiter>(found->second))
                        if (waiter.progress)
                            waiter.progress(fraction);
                return;
            }
            std::error_code error;
            // A reported success still fails on an empty file, a size error or a rejecting accept;
            // accept runs on the temporary file before the rename, so a rejected file never
            // replaces the old one.
            bool ok = success && fs::file_size(received, error) >= 1 && !error && (!accept || accept(received));
            if (ok)
                fs::rename(received, path, error);
            ok = ok && !error;
            if (!ok) {
                if (success)
                    platform::Log::warn("download not accepted: " + fs::path(path).filename().string());
                // On any failure the temporary file is removed and the file at path is left
                // untouched.
                fs::remove(received, error);
            }
            self->finish(path, ok);
        });
}

void DungeonDownloads::finish(const std::string& path, bool ok)
{
    const auto found = inFlight_.find(path);
    if (found == inFlight_.end())
        return;
    // The waiters are moved out and the entry erased before any of them is called, so a done
    // callback can request the same path again as a new transfer.
    const auto waiters = std::move(found->second);
    inFlight_.erase(found);
    for (const auto& waiter : waiters)
        if (waiter.done)
            waiter.done(ok);
}
