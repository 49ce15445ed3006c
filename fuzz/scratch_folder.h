#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

// What every fuzz target shares: a folder of its own for the files a loader opens, and checks
// that stop the run with a message.
namespace quorvin::fuzz {

// A fresh folder under the system's temporary folder, removed when the process ends.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvin-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // Replaces the file with exactly these bytes.
    std::filesystem::path write(std::string_view name, const std::uint8_t* data,
                                std::size_t size) const {
        const auto file = path_ / name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out.flush()) std::abort();
        return file;
    }
    std::filesystem::path write(std::string_view name, std::string_view text) const {
        return write(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }

  private:
    std::filesystem::path path_;
};

// The one scratch folder of a fuzz process: libFuzzer calls its entry point without a context.
inline const ScratchFolder& scratch() {
    static const ScratchFolder folder;
    return folder;
}

// A broken promise of the code under test: reported and fatal, so libFuzzer keeps the input.
inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

}  // namespace quorvin::fuzz
