#pragma once

#include <string_view>

// True when the text holds a blank or a control character.
bool HasSpecialChars(std::string_view text);

bool IsInAlphabet(char c);
bool IsNumeric(char c);

// Each of these is false for the empty text.
bool IsNumbers(std::string_view text);
bool IsNumberAndChars(std::string_view text);
bool IsInChinese(std::string_view text);
bool IsValidEmail(std::string_view text);

// 6 to 16 ASCII letters, digits or symbols, in any mix.
bool IsComplexPassword(std::string_view text);

bool IsValidDate(int year, int month, int day);

// An 18-character resident identity number with a known region, a real birth date and the right check character.
bool IsValidId(std::string_view text);
