#pragma once

#include <string>
#include <type_traits>

#include "LocalStorage/ReaderWriter.h"

// A flag, a number or a text under one key of the stored settings. Every change is stored at once.
template <class T>
class Setting {
public:
    constexpr explicit Setting(const char* key, T fallback = {}) : m_key(key), m_fallback(std::move(fallback)) {}

    T get() const {
        if constexpr (std::is_same_v<T, bool>) {
            return util::ReaderWriter::LoadBooleanFromXML(m_key, m_fallback);
        } else if constexpr (std::is_same_v<T, int>) {
            return util::ReaderWriter::LoadIntegerFromXML(m_key, m_fallback);
        } else {
            return util::ReaderWriter::LoadStringFromXML(m_key, m_fallback);
        }
    }

    void set(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>) {
            util::ReaderWriter::SaveStringToXML(m_key, value);
        } else {
            util::ReaderWriter::SaveIntegerToXML(m_key, value);
        }
    }

private:
    const char* m_key;
    T m_fallback;
};
