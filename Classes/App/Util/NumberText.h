#pragma once

#include <cstdint>
#include <string>

enum class UNIT_TYPE { Auto = -1, Wan = 0, Yi = 1, None = 2 };

// "1,234,567".
std::string strCommaULL(std::uint64_t number);
std::string strCommaLL(std::int64_t number);

// "1.5K" from 1000 on; the second form from 10000 on. The decimal is cut, not rounded.
std::string strKULL(std::uint64_t number);
std::string strKULL2(std::uint64_t number);

namespace util {

// "1.23万" or "1.2345亿", without trailing zeros; the plain number when the amount is too small for the unit.
std::string getCalculateMoney(std::uint64_t amount, UNIT_TYPE unit = UNIT_TYPE::Auto, bool withUnit = true);

// True when `getCalculateMoney` would write the amount in a unit.
bool isMoneyFormat(std::uint64_t amount, UNIT_TYPE unit = UNIT_TYPE::Auto);

}  // namespace util
