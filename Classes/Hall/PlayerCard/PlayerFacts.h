#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/UserRecords.h"

struct RecordColors {
    Color numbers;
    Color wins;
    Color losses;
    Color draws;
};

// "2胜/1负/0平", to the right of its position.
RefPtr<Node> recordRow(const QYDISPLAYEDINFO& player, const RecordColors& colors);

// Empty for a number that stands for no gender.
std::string genderIcon(int gender);
