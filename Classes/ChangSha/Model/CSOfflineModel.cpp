/*
 * Books an offline hand as a win, a loss or a draw of the offline user, with the score as
 * experience.
 */
#include "ChangSha/Model/CSOfflineModel.h"

#include "Shared/Records/TableRecords.h"

void CSOfflineModel::updateRecord(const QYCSRESULTDATA& result) {
    // A result without an item for the offline user counts as no win with score 0, so in a won
    // hand it is booked as a loss.
    const QYCSRESULTITEM* own = result.findItem(kOfflineUserId);
    const bool won = own && own->is_winner;
    const int score = own ? own->total_score : 0;
    switch (result.result_type) {
        case RESULT_TYPE::Win: return add({.win = won ? 1 : 0, .lose = won ? 0 : 1, .exp = score});
        case RESULT_TYPE::NoWinner: return add({.draw = 1, .exp = score});
        // Here the score is left out, so the experience does not change.
        default: return add({.draw = 1});
    }
}
