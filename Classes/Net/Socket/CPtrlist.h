#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <optional>
#include <utility>

// A linked list that is walked and edited by position. Its items are pointers or act like them: where there is no
// item, the answer is an empty `T`. Not thread-safe.
template <class T>
class CPtrlist {
    using Iterator = typename std::list<T>::iterator;

public:
    // Empty past either end.
    using Position = std::optional<Iterator>;

    // Both tell whether the item is the first in the list.
    bool AddHead(T item) {
        m_items.push_front(std::move(item));
        return GetCount() == 1;
    }

    bool AddTail(T item) {
        m_items.push_back(std::move(item));
        return GetCount() == 1;
    }

    std::size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }

    Position GetHeadPos() { return PositionOf(m_items.begin()); }
    Position GetTailPos() { return Before(m_items.end()); }
    T GetHead() { return GetAt(GetHeadPos()); }
    T GetTail() { return GetAt(GetTailPos()); }
    T GetAt(Position at) const { return at ? **at : T{}; }

    void SetAt(Position at, T item) {
        if (at) **at = std::move(item);
    }

    // Both give the item at the position and move the position on.
    T GetNext(Position& at) { return at ? GetAt(std::exchange(at, PositionOf(std::next(*at)))) : T{}; }
    T GetPrev(Position& at) { return at ? GetAt(std::exchange(at, Before(*at))) : T{}; }

    Position Find(const T& item, Position from = {}) {
        return PositionOf(std::find(from.value_or(m_items.begin()), m_items.end(), item));
    }

    Position InsertBefore(Position at, T item) { return at ? m_items.insert(*at, std::move(item)) : Position{}; }

    Position InsertAfter(Position at, T item) {
        return at ? m_items.insert(std::next(*at), std::move(item)) : Position{};
    }

    void RemoveAt(Position at) {
        if (at) m_items.erase(*at);
    }

    void RemoveHead() { RemoveAt(GetHeadPos()); }
    void RemoveTail() { RemoveAt(GetTailPos()); }
    void RemoveAll() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    Position PositionOf(Iterator it) { return it == m_items.end() ? Position{} : it; }
    Position Before(Iterator it) { return it == m_items.begin() ? Position{} : std::prev(it); }

    std::list<T> m_items;
};
