/*
 * Keeps a pair of font faces in a small text file: a header line, then one line for the regular
 * face and one for the bold. Writing records each face file's current size and modification time;
 * reading takes them afresh and gives up the whole choice if either face differs or a line is
 * malformed.
 */
#include "platform/common/font_choice_cache.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/file_replace.h"

namespace lv {

namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader = "lumavoc font choice 1";

// What tells a face file apart from the one it was when chosen.
struct Stamp {
    long long size = 0;
    long long mtimeNs = 0;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    return Stamp{static_cast<long long>(st.st_size),
                 static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

// One line a face: "INDEX SIZE MTIME-NS PATH"; the path is the rest of the line.
std::optional<FontFace> readFace(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    std::istringstream fields(line);
    FontFace face;
    Stamp kept;
    if (!(fields >> face.index >> kept.size >> kept.mtimeNs)) return std::nullopt;
    // Takes the single space after the time, so that getline keeps the path exactly, inner spaces
    // included: "0 1234 99 /a/My Font.ttc" gives "/a/My Font.ttc".
    if (fields.get() != ' ') return std::nullopt;
    std::getline(fields, face.file);
    if (face.file.empty() || face.index < 0) return std::nullopt;
    const auto now = stampOf(face.file);
    if (!now || !(*now == kept)) return std::nullopt;
    return face;
}

bool writeFace(std::ostream& out, const FontFace& face) {
    const auto stamp = stampOf(face.file);
    // A newline in the path would split the record, since each face is read back as one line.
    if (!stamp || face.file.find('\n') != std::string::npos) return false;
    out << face.index << ' ' << stamp->size << ' ' << stamp->mtimeNs << ' ' << face.file << '\n';
    return true;
}

}  // namespace

std::string defaultFontChoiceFile() {
    // An unset, empty or relative XDG_CACHE_HOME falls through to HOME.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "lumavoc" / "font-choice").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".cache" / "lumavoc" / "font-choice").string();
    return {};
}

std::optional<FontChoice> readFontChoice(const std::string& file) {
    if (file.empty()) return std::nullopt;
    std::ifstream in(file);
    std::string header;
    if (!in || !std::getline(in, header) || header != kHeader) return std::nullopt;
    auto regular = readFace(in);
    if (!regular) return std::nullopt;
    auto bold = readFace(in);
    if (!bold) return std::nullopt;
    return FontChoice{*regular, *bold};
}

bool writeFontChoice(const std::string& file, const FontChoice& choice) {
    if (file.empty()) return false;
    std::ostringstream out;
    out << kHeader << '\n';
    // Both lines are built in memory before the disk is touched, so a face that cannot be recorded
    // leaves the kept file as it was.
    if (!writeFace(out, choice.regular) || !writeFace(out, choice.bold)) return false;
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    std::string error;
    return replaceFile(file, out.str(), error);
}

}  // namespace lv
