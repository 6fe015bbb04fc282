/*
 * Builds pieces for showing a player: a row of wins, losses and draws in one line, with separate
 * colours for numbers and words, and the path of the gender icon.
 */
#include "Hall/PlayerCard/PlayerFacts.h"

#include "App/Util/NumberText.h"
#include "UI/Widgets/LabelRow.h"

RefPtr<Node> recordRow(const QYDISPLAYEDINFO& player, const RecordColors& colors) {
    const auto record = make<Node>();
    LabelRow row(record, {});
    const auto addCount = [&](const char* before, int count, const char* word, Color color) {
        // A negative count is shown as 0. The separator is part of the number's label and so takes
        // its colour.
        row.add(label(before + util::getCalculateMoney(std::max(0, count)), 26, colors.numbers));
        row.add(label(word, 26, color));
    };
    addCount("", player.wins, "胜", colors.wins);
    addCount("/", player.losses, "负", colors.losses);
    addCount("/", player.draws, "平", colors.draws);
    return record;
}

std::string genderIcon(int gender) {
    // A value outside the known range gives an empty path, so callers must be ready for one.
    if (gender < Gender::Male || gender > Gender::Undisclosed) return {};
    return engine::format("%s%d.png", "icon/icon_gender_", gender);
}
