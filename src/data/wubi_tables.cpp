/*
 * Loads the Wubi tables. wb1.dat and wb2.dat are read whole into tables of fixed-size records,
 * wbzg.dat is deciphered in memory into a third, and four line tables are parsed from their files.
 * PracticeTables::load calls the three loaders in that order, and each returns its first status
 * other than Ok. releaseRawTables frees the three record tables.
 */
#include "data/wubi_tables.h"

#include "data/fixed_columns.h"

namespace quorvin::data {

namespace {

std::array<WubiCode, 4> codesOf(std::string_view line) {
    // Four codes of four columns each: 1-4, 5-8, 9-12 and 13-16.
    return {fixedField<1, 4>(line), fixedField<5, 8>(line), fixedField<9, 12>(line),
            fixedField<13, 16>(line)};
}

DataFileStatus loadRawTable(const std::filesystem::path& file, std::size_t recordSize,
                            RawTable& table) {
    auto bytes = readFileBytes(file);
    // On failure the table keeps what it held before.
    if (!bytes) return DataFileStatus::Unreadable;
    // The count rounds down, so trailing bytes short of a record are not counted. For example,
    // 1,000 bytes of 12-byte records give 83.
    const auto count = static_cast<std::int64_t>(bytes->size() / recordSize);
    table = RawTable(std::move(*bytes), recordSize, count);
    return DataFileStatus::Ok;
}

}  // namespace

orvcharsetWBOne parseWbOneLine(std::string_view line) {
    return {codesOf(line), fixedField<24, 28>(line)};
}

orvcharsetWBs parseWbsLine(std::string_view line) {
    return {codesOf(line), fixedField<24, 28>(line), decimalOr(trimField(fromColumn(line, 28)), 1)};
}

orvcharsetWBTwo parseWbTwoLine(std::string_view line) {
    return {field(line, 1, 12), fieldFrom(line, 13)};
}

orvcharsetWBMulti parseWbMultiLine(std::string_view line) {
    return {field(line, 1, 12), fieldFrom(line, 13)};
}

RawTable makeWbzgTable(std::vector<std::uint8_t> plaintext) {
    // One record fewer than the bytes hold: 10 whole records give a count of 9, and a plaintext
    // shorter than one record gives -1.
    const auto count = static_cast<std::int64_t>(plaintext.size() / kWbzgRecordSize) - 1;
    return RawTable(std::move(plaintext), kWbzgRecordSize, count);
}

DataFileStatus WubiTables::loadRawTables(const std::filesystem::path& folder) {
    const auto status = loadRawTable(folder / kWb1File, kWb1RecordSize, Wb1Table);
    if (status != DataFileStatus::Ok) return status;
    return loadRawTable(folder / kWb2File, kWb2RecordSize, Wb2Table);
}

DataFileStatus WubiTables::loadRadicals(const std::filesystem::path& folder) {
    auto plaintext = decipherFile(folder / kWbzgFile);
    // A decipher failure reports Unreadable and leaves WbzgTable as it was.
    if (!plaintext) return DataFileStatus::Unreadable;
    WbzgTable = makeWbzgTable(std::move(*plaintext));
    return DataFileStatus::Ok;
}

DataFileStatus WubiTables::loadLineTables(const TableFolders& folders) {
    // Each later file loads only after every earlier one returned Ok.
    auto status = loadLineTable(folders, kWbOneFile, kWbOneMinLine, parseWbOneLine, WbOneTable);
    if (status == DataFileStatus::Ok)
        status = loadLineTable(folders, kWbsFile, kWbsMinLine, parseWbsLine, WbsTable);
    if (status == DataFileStatus::Ok)
        status = loadLineTable(folders, kWbTwoFile, kWbTwoMinLine, parseWbTwoLine, WbTwoTable);
    if (status == DataFileStatus::Ok)
        status =
            loadLineTable(folders, kWbMultiFile, kWbMultiMinLine, parseWbMultiLine, WbMultiTable);
    return status;
}

void WubiTables::releaseRawTables() {
    Wb1Table.release();
    Wb2Table.release();
    WbzgTable.release();
}

}  // namespace quorvin::data
