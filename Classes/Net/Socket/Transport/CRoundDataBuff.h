#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

// A queue of bytes, in which what has been read from a socket waits until it makes a whole frame.
class CRoundDataBuff {
public:
    void AddData(std::string_view bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }

    // Up to `count` bytes from the front, which stay in the queue.
    std::string PeekData(std::size_t count) const { return {m_bytes.begin(), endOfFirst(count)}; }

    // Up to `count` bytes from the front, which leave the queue.
    std::string GetData(std::size_t count) {
        std::string bytes = PeekData(count);
        m_bytes.erase(m_bytes.begin(), endOfFirst(count));
        return bytes;
    }

    void Empty() { m_bytes.clear(); }
    bool IsEmpty() const { return m_bytes.empty(); }
    std::size_t GetCount() const { return m_bytes.size(); }

private:
    std::deque<char>::const_iterator endOfFirst(std::size_t count) const {
        return m_bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, m_bytes.size()));
    }

    std::deque<char> m_bytes;
};
