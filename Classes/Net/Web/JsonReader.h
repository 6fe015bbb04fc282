#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "App/Util/Json.h"

// Each gives one member of an object, or the default when it is absent or of another type.
int readJsonValueInt32(const util::Json& object, std::string_view name, int fallback = 0);
std::int64_t readJsonValueInt64(const util::Json& object, std::string_view name, std::int64_t fallback = 0);
std::uint64_t readJsonValueUint64(const util::Json& object, std::string_view name, std::uint64_t fallback = 0);
double readJsonValueDouble(const util::Json& object, std::string_view name, double fallback = 0);
std::string readJsonValueString(const util::Json& object, std::string_view name, std::string_view fallback = {});
// A member that is present is true only as the literal true.
bool readJsonValueBool(const util::Json& object, std::string_view name, bool fallback = false);

// One object of a reply, whose members are read as whatever they are stored in: `task.title = from("title")`.
// What is absent or of another type reads as zero or empty.
class JsonReader {
    template <class T, class... Choices>
    static constexpr bool kIsOneOf = (std::is_same_v<T, Choices> || ...);

    struct Member {
        const util::Json& object;
        std::string_view name;

        template <class T>
        requires std::is_enum_v<T> || kIsOneOf<T, int, std::int64_t, std::uint64_t, float, std::string>
        operator T() const {
            if constexpr (std::is_same_v<T, std::string>) {
                return readJsonValueString(object, name);
            } else if constexpr (std::is_same_v<T, float>) {
                return static_cast<float>(readJsonValueDouble(object, name));
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return readJsonValueInt64(object, name);
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                return readJsonValueUint64(object, name);
            } else {
                return static_cast<T>(readJsonValueInt32(object, name));
            }
        }
    };

public:
    explicit JsonReader(util::Json json) : m_json(std::move(json)) {}

    Member operator()(std::string_view name) const { return {m_json, name}; }
    JsonReader operator[](std::string_view name) const { return JsonReader(m_json[name]); }
    const util::Json& json() const { return m_json; }
    // Whether every one of the members is there, whatever it holds.
    bool has(std::initializer_list<std::string_view> names) const;

    // The server writes a flag in three ways.
    bool isTrue(std::string_view name) const { return readJsonValueBool(m_json, name); }
    bool isNonZero(std::string_view name) const { return readJsonValueInt32(m_json, name) != 0; }
    bool isOne(std::string_view name) const { return readJsonValueInt32(m_json, name) == 1; }

    // A number that travels as text; 0 without leading digits.
    int numberInText(std::string_view name) const;
    std::vector<int> numbers(std::string_view name) const;

    std::vector<JsonReader> elements() const;
    // The array `name`, each element turned into a record by `read`.
    template <class Read>
    auto list(std::string_view name, Read read) const {
        std::vector<std::invoke_result_t<Read, const JsonReader&>> records;
        for (const JsonReader& element : (*this)[name].elements()) records.push_back(read(element));
        return records;
    }

private:
    util::Json m_json;
};
