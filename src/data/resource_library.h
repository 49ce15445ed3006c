#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvin::data {

// One resource library: a ZIP archive whose entries are named TYPE/NAME. Loading it holds the
// file open and checks that it ends in a ZIP directory, as loading a library checks its headers;
// the directory of thousands of entries is read at the first fetch, which start-up need not wait
// for. Each fetch decompresses its entry into bytes of the caller's own (a sound takes a few tens
// of microseconds), so a long run holds no more than what is in use.
class ResourceLibrary {
  public:
    // Fails when the file is missing, empty, unreadable or does not end in a ZIP directory.
    static std::optional<ResourceLibrary> load(const std::filesystem::path& file);

    ResourceLibrary(ResourceLibrary&&) noexcept;
    ResourceLibrary& operator=(ResourceLibrary&&) noexcept;
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;
    ~ResourceLibrary();

    // The bytes of resource TYPE/NAME, empty when it is absent or unreadable (as is every
    // resource of a library whose directory turns out to be damaged). Names match
    // without regard to ASCII case, as resource names always have. Safe to call from several
    // threads.
    std::vector<std::uint8_t> fetch(std::string_view type, std::string_view name) const;

  private:
    struct Archive;
    explicit ResourceLibrary(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> archive_;
};

}  // namespace quorvin::data
