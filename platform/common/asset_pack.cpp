/*
 * Reads a pack held in memory and writes its files to disk. readAssetPack walks the first line,
 * the JSON index and then the file bytes with one running offset, and hands back views into the
 * pack instead of copies. unpackAssetPack calls it first and touches the disk only once every
 * entry has passed, so the pack's buffer must stay alive until the last file is written. Failure
 * comes back as an empty optional with the reason in `why`.
 */
#include "platform/common/asset_pack.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace lv {

namespace {

constexpr std::string_view kMagic = "LVPACK1\n";

// Relative, '/'-separated, and never above the root: no empty, "." or ".." part, no
// backslash or NUL that another layer could read differently.
bool safeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    for (;;) {
        const auto slash = path.find('/', start);
        const std::string_view part(path.data() + start,
                                    (slash == std::string::npos ? path.size() : slash) - start);
        // A doubled or trailing slash shows up as an empty part: "a//b" is refused at its second
        // part, "a/" at its last.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

std::string hex64(std::uint64_t v) {
    char text[17];
    // Sixteen digits and the closing NUL fill `text` exactly. Zero padding and lower case matter,
    // because the result is compared as text with the hash in the index.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

}  // namespace

std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    // Reading the bytes as unsigned keeps those above 0x7f from being sign-extended into the upper
    // bits of the hash.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::optional<std::vector<PackedFile>> readAssetPack(std::string_view pack, std::string& why) {
    if (pack.substr(0, kMagic.size()) != kMagic) {
        why = "not an asset pack";
        return std::nullopt;
    }
    const auto indexEnd = pack.find('\n', kMagic.size());
    if (indexEnd == std::string_view::npos) {
        why = "the index is cut off";
        return std::nullopt;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // fails the check below.
    const auto index =
        nlohmann::json::parse(pack.substr(kMagic.size(), indexEnd - kMagic.size()), nullptr, false);
    if (!index.is_object() || !index.contains("files") || !index["files"].is_array()) {
        why = "the index is not readable";
        return std::nullopt;
    }
    std::vector<PackedFile> files;
    std::size_t at = indexEnd + 1;
    for (const auto& entry : index["files"]) {
        // An entry that is not an object, or lacks the key, gives a JSON null here, which the type
        // checks below refuse.
        const auto path = entry.is_object() ? entry.value("path", nlohmann::json()) : nullptr;
        const auto size = entry.is_object() ? entry.value("size", nlohmann::json()) : nullptr;
        const auto hash = entry.is_object() ? entry.value("hash", nlohmann::json()) : nullptr;
        if (!path.is_string() || !size.is_number_unsigned() || !hash.is_string()) {
            why = "an index entry is not a file";
            return std::nullopt;
        }
        const std::string name = path.get<std::string>();
        if (!safeRelativePath(name)) {
            why = "the path \"" + name + "\" leaves the asset folder";
            return std::nullopt;
        }
        const auto length = size.get<std::uint64_t>();
        // `at` never passes the end of the pack, so this subtraction cannot wrap, whereas `at +
        // length` could overflow on a huge size.
        if (length > pack.size() - at) {
            why = name + " is cut off";
            return std::nullopt;
        }
        const std::string_view bytes = pack.substr(at, static_cast<std::size_t>(length));
        if (hex64(fnv1a64(bytes)) != hash.get<std::string>()) {
            why = name + " does not match its hash";
            return std::nullopt;
        }
        files.push_back({name, bytes});
        at += bytes.size();
    }
    // The listed sizes must use up the pack exactly; an empty file list is accepted only when
    // nothing follows the index line.
    if (at != pack.size()) {
        why = "bytes follow the last file";
        return std::nullopt;
    }
    return files;
}

std::optional<std::size_t> unpackAssetPack(std::string_view pack, const std::string& root,
                                           std::string& why) {
    namespace fs = std::filesystem;
    auto files = readAssetPack(pack, why);
    if (!files) return std::nullopt;
    for (const auto& file : *files) {
        const fs::path target = fs::path(root) / file.path;
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        out.close();
        // A failed open, write or final flush leaves the stream in a failed state, so this one
        // test after close() covers them all, including a folder that could not be made. Files
        // written earlier in the loop stay on disk.
        if (!out) {
            why = "cannot write " + target.string();
            return std::nullopt;
        }
    }
    return files->size();
}

}  // namespace lv
