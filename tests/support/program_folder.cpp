/*
 * Gives each test its own temporary program folder, filled from the built program's folder that
 * QUORVIN_PROGRAM_DIR names. Tests write and read files in it by relative name, and snapshot turns
 * any folder into a map of relative paths to contents, so two states can be compared whole. The
 * folder is removed with its contents when the TempProgramFolder is destroyed.
 */
#include "program_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorvin::testing {

namespace fs = std::filesystem;

fs::path builtProgramFolder() {
    return fs::path(QUORVIN_PROGRAM_DIR);
}

TempProgramFolder::TempProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "quorvin-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so path_ is taken from pattern afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

// Errors are ignored, so the destructor never throws while a failed test unwinds.
TempProgramFolder::~TempProgramFolder() {
    std::error_code ignored;
    // A test may have made the folder read-only; give the owner its rights back first.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

// copy_file without an error code throws, so a name missing from the build stops the test.
void TempProgramFolder::copyFromBuild(std::initializer_list<const char*> names) {
    for (const char* name : names)
        fs::copy_file(builtProgramFolder() / name, path_ / name,
                      fs::copy_options::overwrite_existing);
}

void TempProgramFolder::copyAllDataFromBuild() {
    for (const auto& entry : fs::directory_iterator(builtProgramFolder())) {
        // The executable and any non-regular entries are left out.
        if (!entry.is_regular_file() || entry.path().filename() == "quorvin") continue;
        // The smoke tests run the trainer in this folder: its temporary files come and go.
        std::error_code error;
        fs::copy_file(entry.path(), path_ / entry.path().filename(),
                      fs::copy_options::overwrite_existing, error);
        // A file that vanished between listing and copying is passed over. Any other error throws.
        if (error && error != std::errc::no_such_file_or_directory)
            throw fs::filesystem_error("cannot copy", entry.path(), error);
    }
}

// Parent folders are created, so names such as "English/x.txt" work, and an existing file is
// truncated.
void TempProgramFolder::write(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + name);
}

std::string TempProgramFolder::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + name);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Keys are relative paths. Entries that are not regular files get a trailing "/" and empty
// content.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // A link that leads nowhere, or round in a loop, is listed like a folder: by name.
        std::error_code error;
        if (!entry.is_regular_file(error)) {
            files[entry.path().lexically_relative(folder).string() + "/"] = "";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        files[entry.path().lexically_relative(folder).string()] = content.str();
    }
    return files;
}

}  // namespace quorvin::testing
