#include "app/program_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "records/score_file.h"

namespace quorvin::app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsFileName = "Quorvin.ini";
// The folder the program's own files take in the learner's homes.
constexpr const char* kOwnFolderName = "quorvin";
// Laid into the program folder by the install step only: a folder holding it is installed even
// for a user who may write to it (root), so that even `sudo quorvin` leaves it as shipped.
constexpr const char* kInstalledMarkName = "installed";

// Whether a regular file has a third line; only its first block is read.
bool holdsMoreThanTwoLines(const fs::path& file) {
    if (!data::isRegularFile(file)) return false;
    std::ifstream in(file, std::ios::binary);
    std::string head(64 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::size_t second = head.find('\n', head.find('\n') + 1);
    return second != std::string::npos && second + 1 < head.size();
}

}  // namespace

fs::path ProgramFolders::settingsFile() const {
    return settingsFolder / kSettingsFileName;
}

fs::path ProgramFolders::scoreFile() const {
    return dataFolder / records::ScoreFileName;
}

fs::path ProgramFolders::scoreHeaderSource() const {
    return installed() ? programFolder / records::ScoreFileName : fs::path();
}

std::vector<fs::path> ProgramFolders::articleRoots() const {
    if (!installed()) return {programFolder};
    return {programFolder, dataFolder};
}

std::vector<fs::path> ProgramFolders::filesLeftInTheProgramFolder() const {
    std::vector<fs::path> files;
    if (!installed()) return files;
    const auto missing = [](const fs::path& file) {
        std::error_code error;
        return !fs::exists(fs::symlink_status(file, error));
    };
    const fs::path settingsLeft = programFolder / kSettingsFileName;
    std::error_code error;
    if (missing(settingsFile()) && fs::is_regular_file(settingsLeft, error))
        files.push_back(settingsLeft);
    // The program folder ships a score file of two header lines: only results count.
    const fs::path scoresLeft = scoreHeaderSource();
    if (missing(scoreFile()) && holdsMoreThanTwoLines(scoresLeft)) files.push_back(scoresLeft);
    return files;
}

ProgramFolders portableFolders(const fs::path& program) {
    return {program, program, program};
}

ProgramFolders installedFolders(const fs::path& program, const fs::path& configHome,
                                const fs::path& dataHome) {
    return {program, configHome / kOwnFolderName, dataHome / kOwnFolderName};
}

ProgramFolders chooseFolders(const fs::path& program, const fs::path& configHome,
                             const fs::path& dataHome) {
    std::error_code error;
    const bool marked = fs::is_regular_file(program / kInstalledMarkName, error);
    // Asked for the user the run writes as (the effective one), with that user's capabilities.
    if (!marked && ::faccessat(AT_FDCWD, program.c_str(), W_OK, AT_EACCESS) == 0)
        return portableFolders(program);
    return installedFolders(program, configHome, dataHome);
}

}  // namespace quorvin::app
