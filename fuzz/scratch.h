#pragma once

#include <string>
#include <string_view>

namespace lv::fuzz {

// A folder of the fuzzing process's own under the temporary directory (TMPDIR), removed when
// the process ends normally. A crash leaves it behind for a look at what the input wrote.
class Scratch {
  public:
    explicit Scratch(const std::string& what);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Empties `name` (a folder inside this one), creating it when it is missing.
    std::string freshFolder(const std::string& name) const;

  private:
    std::string path_;
};

// An asset root that reads like the shipped one, except for files an input replaces. Every
// shipped entry is linked into it; the folder of a replaced file becomes a folder of links of
// its own, so the rest of that folder (pictures, sounds) is still found.
class AssetOverlay {
  public:
    AssetOverlay(const std::string& shipped, std::string root);

    // Writes `content` as the asset `path` ("Kitchen/data.xml").
    void replace(const std::string& path, std::string_view content);
    const std::string& root() const { return root_; }

  private:
    void ownFolder(const std::string& folder);

    std::string shipped_;
    std::string root_;
};

// Writes a whole file; false when it cannot be written.
bool writeFile(const std::string& path, std::string_view content);

}  // namespace lv::fuzz
