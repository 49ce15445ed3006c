#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvin::data {

// One resource library: a ZIP archive whose entries are named TYPE/NAME. It is opened once and
// read on demand; each fetch decompresses its entry into bytes of the caller's own (a sound
// takes a few tens of microseconds), so a long run holds no more than what is in use.
class ResourceLibrary {
  public:
    // Fails when the file is missing, empty or not a readable ZIP archive.
    static std::optional<ResourceLibrary> load(const std::filesystem::path& file);

    ResourceLibrary(ResourceLibrary&&) noexcept;
    ResourceLibrary& operator=(ResourceLibrary&&) noexcept;
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;
    ~ResourceLibrary();

    // The bytes of resource TYPE/NAME, empty when it is absent or unreadable. Names match
    // without regard to ASCII case, as resource names always have. Safe to call from several
    // threads.
    std::vector<std::uint8_t> fetch(std::string_view type, std::string_view name) const;

  private:
    struct Archive;
    explicit ResourceLibrary(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> archive_;
};

}  // namespace quorvin::data
