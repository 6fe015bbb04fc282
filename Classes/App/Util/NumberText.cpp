/*
 * Turns amounts into display text by integer arithmetic alone, so decimals are cut and never
 * rounded. The comma form is the base that the K forms and the signed form build on. The 万 and 亿
 * forms share one unit choice with isMoneyFormat, so the test and the text cannot disagree.
 */
#include "App/Util/NumberText.h"

namespace {

struct MoneyUnit {
    std::uint64_t size;
    size_t decimals;
    const char* name;
};

constexpr MoneyUnit kWan{10'000, 2, "万"};
constexpr MoneyUnit kYi{100'000'000, 4, "亿"};

// The larger unit is tried first, so Auto gives 亿 from 100,000,000 on. A fixed unit never falls
// back to the other: 50,000 asked for in Yi gives null, as None does for any amount.
const MoneyUnit* chooseUnit(std::uint64_t amount, UNIT_TYPE unit) {
    const bool isAuto = unit == UNIT_TYPE::Auto;
    if ((isAuto || unit == UNIT_TYPE::Yi) && amount >= kYi.size) return &kYi;
    if ((isAuto || unit == UNIT_TYPE::Wan) && amount >= kWan.size) return &kWan;
    return nullptr;
}

}  // namespace

std::string strCommaULL(std::uint64_t number) {
    std::string text = std::to_string(number);
    for (size_t at = text.size(); at > 3;) {
        at -= 3;
        text.insert(at, 1, ',');
    }
    return text;
}

std::string strCommaLL(std::int64_t number) {
    const auto bits = static_cast<std::uint64_t>(number);
    // Negating in unsigned arithmetic gives the right magnitude even for the smallest int64, which
    // has no positive counterpart.
    return number < 0 ? '-' + strCommaULL(0 - bits) : strCommaULL(bits);
}

std::string strKULL(std::uint64_t number) {
    if (number < 1000) return std::to_string(number);
    const std::uint64_t tenths = number / 100 % 10;
    return strCommaULL(number / 1000) + (tenths == 0 ? "" : '.' + std::to_string(tenths)) + 'K';
}

std::string strKULL2(std::uint64_t number) {
    return number < 10'000 ? strCommaULL(number) : strKULL(number);
}

namespace util {

// For 10,500 in 万 the sum is 20,500 less one unit, that is "10500"; dropping the leading 1 and
// keeping two digits leaves "05", hence "1.05万".
std::string getCalculateMoney(std::uint64_t amount, UNIT_TYPE unit, bool withUnit) {
    const MoneyUnit* chosen = chooseUnit(amount, unit);
    if (!chosen) return std::to_string(amount);

    // Adding the unit's size keeps the fraction's leading zeros.
    std::string fraction = std::to_string(chosen->size + amount % chosen->size).substr(1, chosen->decimals);
    while (fraction.ends_with('0')) fraction.pop_back();

    std::string text = std::to_string(amount / chosen->size);
    if (!fraction.empty()) text += '.' + fraction;
    return withUnit ? text + chosen->name : text;
}

bool isMoneyFormat(std::uint64_t amount, UNIT_TYPE unit) {
    return chooseUnit(amount, unit) != nullptr;
}

}  // namespace util
