#include "data/resource_library.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "data/zip_calls.h"

namespace quorvin::data {

namespace {

// Far above any sound or animation; keeps a damaged size field from asking for gigabytes.
constexpr zip_uint64_t kMaxEntryBytes = zip_uint64_t{64} << 20;

std::optional<std::vector<std::uint8_t>> readEntry(const ZipCalls& calls, zip_t* zip,
                                                   zip_uint64_t index) {
    zip_stat_t stat;
    calls.stat_init(&stat);
    if (calls.stat_index(zip, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        stat.size > kMaxEntryBytes) {
        return std::nullopt;
    }
    const auto close = [&calls](zip_file_t* file) { calls.fclose(file); };
    std::unique_ptr<zip_file_t, decltype(close)> file(calls.fopen_index(zip, index, 0), close);
    if (!file) return std::nullopt;

    std::vector<std::uint8_t> bytes(stat.size);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const zip_int64_t got =
            calls.fread(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got <= 0) return std::nullopt;
        filled += static_cast<std::size_t>(got);
    }
    // Reading on to the end is what makes libzip verify the checksum; a damaged entry is absent.
    std::uint8_t beyond = 0;
    if (calls.fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

// Whether the file ends in a ZIP archive's end-of-directory record whose directory lies within
// the file: what a damaged or foreign file lacks. The record is 22 bytes and may be followed
// by a comment of up to 65,535.
bool endsInZipDirectory(int fd, off_t size) {
    constexpr off_t kRecord = 22;
    if (size < kRecord) return false;
    const off_t tail = std::min<off_t>(size, kRecord + 0xFFFF);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(tail));
    if (::pread(fd, bytes.data(), bytes.size(), size - tail) != tail) return false;
    const auto word = [&](off_t at, int n) {
        std::uint32_t value = 0;
        for (int i = n - 1; i >= 0; --i)
            value = (value << 8) | bytes[static_cast<std::size_t>(at + i)];
        return value;
    };
    for (off_t at = tail - kRecord; at >= 0; --at) {
        if (word(at, 4) != 0x06054B50) continue;
        const off_t recordStart = size - tail + at;
        const off_t commentEnd = at + kRecord + word(at + 20, 2);
        const off_t directoryEnd =
            static_cast<off_t>(word(at + 16, 4)) + static_cast<off_t>(word(at + 12, 4));
        return commentEnd == tail && directoryEnd <= recordStart;
    }
    return false;
}

}  // namespace

struct ResourceLibrary::Archive {
    explicit Archive(int opened) : fd(opened) {}
    ~Archive() {
        if (zip) calls->discard(zip);
        if (fd >= 0) ::close(fd);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // The archive's directory, read at the first fetch from the file held open since loading;
    // none when it turned out unreadable or libzip would not open.
    zip_t* open() {
        if (!zip && fd >= 0) {
            calls = openZipCalls();
            int zipError = 0;
            if (!calls || (zip = calls->fdopen(fd, 0, &zipError)) == nullptr) ::close(fd);
            fd = -1;  // libzip's now, or gone
        }
        return zip;
    }

    // libzip handles are not thread-safe.
    std::mutex mutex;
    int fd;
    std::shared_ptr<const ZipCalls> calls;
    zip_t* zip = nullptr;
};

ResourceLibrary::ResourceLibrary(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}
ResourceLibrary::ResourceLibrary(ResourceLibrary&&) noexcept = default;
ResourceLibrary& ResourceLibrary::operator=(ResourceLibrary&&) noexcept = default;
ResourceLibrary::~ResourceLibrary() = default;

std::optional<ResourceLibrary> ResourceLibrary::load(const std::filesystem::path& file) {
    // Not blocking: a FIFO in the library's place would hold start-up in open() for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    auto archive = std::make_unique<Archive>(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !endsInZipDirectory(fd, status.st_size))
        return std::nullopt;
    return ResourceLibrary(std::move(archive));
}

std::vector<std::uint8_t> ResourceLibrary::fetch(std::string_view type,
                                                 std::string_view name) const {
    if (!archive_ || type.empty() || name.empty()) return {};
    // The separator must stay unambiguous, and libzip takes C strings.
    if (type.find('/') != std::string_view::npos || type.find('\0') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return {};
    }
    std::string entryName;
    entryName.reserve(type.size() + 1 + name.size());
    entryName.append(type).append(1, '/').append(name);

    std::lock_guard lock(archive_->mutex);
    zip_t* zip = archive_->open();
    if (zip == nullptr) return {};
    // The exact spelling is a hashed lookup; the case-blind one scans, so it only runs on a miss.
    const ZipCalls& calls = *archive_->calls;
    zip_int64_t index = calls.name_locate(zip, entryName.c_str(), 0);
    if (index < 0) index = calls.name_locate(zip, entryName.c_str(), ZIP_FL_NOCASE);
    if (index < 0) return {};

    return readEntry(calls, zip, static_cast<zip_uint64_t>(index))
        .value_or(std::vector<std::uint8_t>());
}

}  // namespace quorvin::data
