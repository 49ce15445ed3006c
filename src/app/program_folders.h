#pragma once

#include <filesystem>
#include <vector>

#include "data/data_files.h"

namespace quorvin::app {

// Where a run reads and writes. A program folder the learner can write to is portable:
// everything lies beside the executable. An installed one (read-only, owned by the system) only
// gives the shipped files; the settings go to the learner's configuration folder, and the
// score file, the tables' temporary files and the learner's own articles to their data folder.
struct ProgramFolders {
    // The executable's folder: tables, libraries, music, help and the shipped articles.
    std::filesystem::path programFolder;
    // Where Quorvin.ini lives.
    std::filesystem::path settingsFolder;
    // Where orvScore.dat, the tables' temporary files and the learner's own articles live.
    std::filesystem::path dataFolder;

    bool installed() const { return dataFolder != programFolder; }
    std::filesystem::path settingsFile() const;
    std::filesystem::path scoreFile() const;
    data::TableFolders tableFolders() const { return {programFolder, dataFolder}; }
    // The score file the program folder ships, whose header lines a new history of an
    // installed run starts with; none when portable.
    std::filesystem::path scoreHeaderSource() const;
    // The folders holding "English" and "Chinese", in the order their articles are listed.
    std::vector<std::filesystem::path> articleRoots() const;
    // The settings file, and a score file holding results, lying in the program folder that an
    // installed run does not use because the learner's folders hold none of their own yet: each
    // is worth a word.
    std::vector<std::filesystem::path> filesLeftInTheProgramFolder() const;
};

ProgramFolders portableFolders(const std::filesystem::path& program);
// The learner's folders under the configuration and data homes (~/.config, ~/.local/share).
ProgramFolders installedFolders(const std::filesystem::path& program,
                                const std::filesystem::path& configHome,
                                const std::filesystem::path& dataHome);

// Portable when the learner may write into the program folder, installed otherwise, and always
// installed once the install step has marked the folder.
ProgramFolders chooseFolders(const std::filesystem::path& program,
                             const std::filesystem::path& configHome,
                             const std::filesystem::path& dataHome);

}  // namespace quorvin::app
