#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading the data files of the program folder: plain ones whole, enciphered ones deciphered
// in memory or through a plaintext temporary file read line by line.
namespace quorvin::data {

enum class DataFileStatus {
    Ok,
    // The data file is missing or cannot be read.
    Unreadable,
    // The program folder would not take the temporary file, or would not give it back.
    TempFileFailed,
};

// Whether a regular file (or a link to one) stands at the path: only such a file is opened.
bool isRegularFile(const std::filesystem::path& file);

// The whole file; nothing when it is no regular file, does not open or a read fails.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file);

// The plaintext of an enciphered file: its length rounded up to a multiple of 8.
std::optional<std::vector<std::uint8_t>> decipherFile(const std::filesystem::path& file);

// "wbOne.dat" -> "wbOneTemp.dat".
std::string tempFileName(std::string_view dataFile);

// Where the tables are read from and where their temporary files are written: the same folder
// for a program folder the learner can write to, the learner's own folder for an installed one.
struct TableFolders {
    TableFolders(const std::filesystem::path& folder) : data(folder), temp(folder) {}
    TableFolders(std::filesystem::path dataFolder, std::filesystem::path tempFolder)
        : data(std::move(dataFolder)), temp(std::move(tempFolder)) {}

    std::filesystem::path data;
    std::filesystem::path temp;
};

// Called with each line, terminator excluded; returns false to stop reading.
using LineSink = std::function<bool(std::string_view line)>;

// Deciphers dataFile of the data folder into its temporary file in the temporary folder
// (replacing one left from an earlier run), reads that back line by line into sink and deletes
// it again, whatever happened.
// A line ends at LF; a CR before it belongs to the terminator, so CR LF and bare LF both end a
// line. The zero bytes that pad the last block form a final line of their own.
DataFileStatus readThroughTempFile(const TableFolders& folders, std::string_view dataFile,
                                   const LineSink& sink);

}  // namespace quorvin::data
