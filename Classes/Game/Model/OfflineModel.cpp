/*
 * Turns the player's own item in a hand's result into one change of the stored record.
 */
#include "Game/Model/OfflineModel.h"

#include "Shared/Records/TableRecords.h"

void OfflineModel::updateRecord(const QYRESULTDATA& result) {
    const QYRESULTITEM* own = result.findItem(SEAT::Self);
    if (!own) return;

    const bool won = own->hu_data.hasWon();
    switch (result.result_type) {
        case RESULT_TYPE::Win: return add({.win = won ? 1 : 0, .lose = won ? 0 : -1, .exp = own->total_score});
        case RESULT_TYPE::NoWinner: return add({.draw = 1, .exp = own->total_score});
        // Unlike NoWinner, this leaves `exp` as it is.
        case RESULT_TYPE::Draw: return add({.draw = 1});
        case RESULT_TYPE::None: return;
    }
}
