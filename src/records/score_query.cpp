/*
 * Runs a ScoreFilter over every table position from 1 to ScoreCount() to list, count or clear the
 * entries it selects. The query window counts with the same filter it then deletes with, so the
 * number in its question is exactly what goes.
 */
#include "records/score_query.h"

namespace quorvin::records {

bool ScoreFilter::matches(const ScoreTable& table, int position) const {
    const std::string_view user = table.field(position, ScoreField::User);
    // An empty User marks a deleted entry, so cleared entries drop out of every list, count and
    // delete.
    if (user.empty()) return false;
    if (!user_.all() && user != user_.text) return false;
    return type_.all() || table.field(position, ScoreField::TypeName) == type_.text;
}

std::vector<int> queryScores(const ScoreTable& table, const ScoreFilter& filter) {
    std::vector<int> rows;
    for (int position = 1; position <= table.ScoreCount(); ++position)
        if (filter.matches(table, position)) rows.push_back(position);
    sortRows(rows, table, ScoreField::TypeName, TextOrder::Bytes, true);
    return rows;
}

int countScores(const ScoreTable& table, const ScoreFilter& filter) {
    int count = 0;
    for (int position = 1; position <= table.ScoreCount(); ++position)
        count += filter.matches(table, position);
    return count;
}

void deleteScores(ScoreTable& table, const ScoreFilter& filter) {
    if (filter.everything()) {
        table.clearAll();
        return;
    }
    for (int position = 1; position <= table.ScoreCount(); ++position)
        if (filter.matches(table, position)) table.clear(position);
}

}  // namespace quorvin::records
