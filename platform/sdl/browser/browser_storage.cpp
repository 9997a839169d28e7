/*
 * Notices changes in a folder by comparing snapshots of its files' names, sizes and times, and
 * asks the page's script to save when they differ. The constructor gives the script a merge
 * callback and starts the mount; ready() must then be polled until true, since saveChanges() does
 * nothing before that. The script's merge comes back through the C function at the end, and shares
 * the snapshot with saveChanges().
 */
#include "platform/sdl/browser/browser_storage.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/services/console.h"
#include "progress/stored_merge.h"

namespace lv {

namespace {

// Where the page leaves the stored copy and the copy this tab last read or wrote (the base of
// the merge); storage.pre.js names the same folder.
constexpr const char* kStoredCopy = "/lumavoc-sync/stored.db";
constexpr const char* kBaseCopy = "/lumavoc-sync/base.db";

// The reason the folder lives in memory only; empty while it is kept in IndexedDB.
std::string memoryOnlyReason() {
    // stringToNewUTF8 allocates the text on the C heap, so it has to be freed here; 0 becomes the
    // null that means no reason.
    const int address = EM_ASM_INT({
        var why = Module.lumavocStorage.memoryOnly;
        return why ? stringToNewUTF8(why) : 0;
    });
    char* text = reinterpret_cast<char*>(static_cast<std::uintptr_t>(address));
    if (!text) return {};
    std::string why = text;
    std::free(text);
    return why;
}

}  // namespace

BrowserStorage::BrowserStorage(std::string dir, Console& console)
    : dir_(std::move(dir)), console_(console) {
    // The callback keeps the bare `this`, so the object must outlive the script's use of it.
    EM_ASM(
        {
            var storage = $1;
            Module.lumavocMergeStored = function() {
                return Module._lumavoc_merge_stored(storage);
            };
            Module.lumavocMountStorage(UTF8ToString($0));
        },
        dir_.c_str(), this);
}

bool BrowserStorage::ready() {
    if (ready_) return true;
    ready_ = EM_ASM_INT({ return Module.lumavocStorage.ready ? 1 : 0; }) != 0;
    if (ready_) {
        // The first snapshot includes what the load brought in, so that does not count as a
        // change.
        saved_ = stamps();
        tellMemoryOnly();
    }
    return ready_;
}

void BrowserStorage::saveChanges() {
    if (!ready_) return;
    auto now = stamps();
    if (now != saved_) {
        saved_ = std::move(now);
        EM_ASM({ Module.lumavocSave(); });
    }
    tellMemoryOnly();
}

int BrowserStorage::mergeStored() {
    const auto outcome = mergeStoredProgress(dir_ + "/data.db", kStoredCopy, kBaseCopy);
    if (!outcome.ok) {
        console_.print("Progress not merged with what another tab stored: " + outcome.error);
        return -1;
    }
    // What the merge took in is not a change of this tab's to save again.
    if (outcome.localChanged) saved_ = stamps();
    // Both flags give 3, neither gives 0. As -1 has every bit set, test for it before the bits.
    return (outcome.storeBehind ? 1 : 0) | (outcome.localChanged ? 2 : 0);
}

std::vector<BrowserStorage::Stamp> BrowserStorage::stamps() const {
    namespace fs = std::filesystem;
    std::vector<Stamp> out;
    std::error_code ec;
    // With the error code a folder that cannot be read yields an empty list instead of throwing.
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat st {};
        if (stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const std::int64_t modified =
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
        out.push_back(
            {it->path().filename().string(), static_cast<std::int64_t>(st.st_size), modified});
    }
    // Directory order is unspecified, and the vectors are compared position by position.
    std::sort(out.begin(), out.end(),
              [](const Stamp& a, const Stamp& b) { return a.name < b.name; });
    return out;
}

void BrowserStorage::tellMemoryOnly() {
    const std::string why = memoryOnlyReason();
    // Equal sides mean the state is unchanged, so only a switch is printed, not every pass.
    if (why.empty() == !memoryOnly_) return;
    memoryOnly_ = !why.empty();
    if (memoryOnly_) {
        console_.print("Progress kept in memory only: the browser's storage cannot be used (" +
                       why + ")");
    } else {
        console_.print("Progress saved in the browser's storage again");
    }
}

}  // namespace lv

// C linkage and KEEPALIVE keep the name callable from script.
extern "C" EMSCRIPTEN_KEEPALIVE int lumavoc_merge_stored(void* storage) {
    return static_cast<lv::BrowserStorage*>(storage)->mergeStored();
}
