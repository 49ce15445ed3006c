#include "data/practice_tables.h"

namespace quorvin::data {

// Runs the start-up loads in order (Wubi raw tables, radicals, Wubi line tables, Pinyin),
// returning the first status other than Ok.
DataFileStatus PracticeTables::load(const TableFolders& folders) {
    auto status = wubi.loadRawTables(folders.data);
    if (status == DataFileStatus::Ok) status = wubi.loadRadicals(folders.data);
    if (status == DataFileStatus::Ok) status = wubi.loadLineTables(folders);
    if (status == DataFileStatus::Ok) status = pinyin.load(folders);
    return status;
}

}  // namespace quorvin::data
