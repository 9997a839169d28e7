/*
 * Finds changes in the documents folder by comparing snapshots of its files' names, sizes and
 * times, and has the page's script save the folder when they differ. The constructor starts the
 * mount, and ready() is polled until the load has ended. Until then saveChanges() does nothing, so
 * a folder still being loaded is not saved over.
 */
#include "platform/sdl/browser/browser_storage.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/services/console.h"

namespace lv {

namespace {

// The reason the folder lives in memory only; empty while it is kept in IndexedDB.
std::string memoryOnlyReason() {
    const int address = EM_ASM_INT({
        var why = Module.lumavocStorage.memoryOnly;
        return why ? stringToNewUTF8(why) : 0;
    });
    // The script allocated this copy on the module's heap, so it is freed here once copied.
    char* text = reinterpret_cast<char*>(static_cast<std::uintptr_t>(address));
    if (!text) return {};
    std::string why = text;
    std::free(text);
    return why;
}

}  // namespace

BrowserStorage::BrowserStorage(std::string dir, Console& console)
    : dir_(std::move(dir)), console_(console) {
    EM_ASM({ Module.lumavocMountStorage(UTF8ToString($0)); }, dir_.c_str());
}

bool BrowserStorage::ready() {
    if (ready_) return true;
    ready_ = EM_ASM_INT({ return Module.lumavocStorage.ready ? 1 : 0; }) != 0;
    if (ready_) {
        // The loaded files are the starting point; without this the first saveChanges() would take
        // them for changes.
        saved_ = stamps();
        tellIfMemoryOnly();
    }
    return ready_;
}

void BrowserStorage::saveChanges() {
    if (!ready_) return;
    auto now = stamps();
    if (now != saved_) {
        saved_ = std::move(now);
        EM_ASM({ Module.lumavocFlush(); });
    }
    tellIfMemoryOnly();
}

std::vector<BrowserStorage::Stamp> BrowserStorage::stamps() const {
    namespace fs = std::filesystem;
    std::vector<Stamp> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat st {};
        if (stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // In nanoseconds, so that a rewrite of the same size within one second still counts: 2 s
        // and 5 ns give 2000000005.
        const std::int64_t modified =
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
        out.push_back(
            {it->path().filename().string(), static_cast<std::int64_t>(st.st_size), modified});
    }
    // A directory is listed in no fixed order, and the snapshots are compared element by element.
    std::sort(out.begin(), out.end(),
              [](const Stamp& a, const Stamp& b) { return a.name < b.name; });
    return out;
}

void BrowserStorage::tellIfMemoryOnly() {
    if (memoryOnlyTold_) return;
    const std::string why = memoryOnlyReason();
    if (why.empty()) return;
    memoryOnlyTold_ = true;
    console_.print("Progress kept in memory only: the browser's storage cannot be used (" + why +
                   ")");
}

}  // namespace lv
