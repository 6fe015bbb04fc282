#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// A double-ended queue in a ring. Its items are pointers or act like them: where there is no item, the answer is an
// empty `T`. Not thread-safe.
template <class T>
class CPtrQueue {
public:
    // A slot of the ring.
    using Position = std::size_t;

    void PushTail(T item) {
        MakeRoom();
        m_slots[SlotOf(m_count++)] = std::move(item);
    }

    void PushHead(T item) {
        MakeRoom();
        m_head = *GetPrevPos(m_head);
        m_slots[m_head] = std::move(item);
        ++m_count;
    }

    T PopHead() {
        if (IsEmpty()) return {};
        --m_count;
        return std::exchange(m_slots[std::exchange(m_head, SlotOf(1))], T{});
    }

    T PopTail() { return IsEmpty() ? T{} : std::exchange(m_slots[SlotOf(--m_count)], T{}); }

    T GetHead() const { return IsEmpty() ? T{} : m_slots[m_head]; }
    T GetTail() const { return IsEmpty() ? T{} : m_slots[SlotOf(m_count - 1)]; }
    std::size_t GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    std::optional<Position> GetNextPos(Position slot) const { return Step(slot, 1); }
    std::optional<Position> GetPrevPos(Position slot) const { return Step(slot, m_slots.size() - 1); }

    // Visits the items from the head for as long as `visit` gives true.
    template <class Visitor>
    void EnumpPtrQueue(Visitor visit) const {
        for (std::size_t i = 0; i < m_count && visit(m_slots[SlotOf(i)]); ++i) {
        }
    }

    void SetGrowBy(std::size_t step) { m_growBy = std::max<std::size_t>(step, 1); }
    void FreeExtra() { Reallocate(m_count); }

    void RemoveAll() {
        while (!IsEmpty()) PopHead();
    }

private:
    Position SlotOf(std::size_t index) const { return (m_head + index) % m_slots.size(); }

    std::optional<Position> Step(Position slot, std::size_t distance) const {
        if (slot >= m_slots.size()) return std::nullopt;
        return (slot + distance) % m_slots.size();
    }

    // Growing by at least what it holds keeps a push constant in time on the whole, however long the queue gets; the
    // growth step is the least it grows by.
    void MakeRoom() {
        if (m_count == m_slots.size()) Reallocate(m_count + std::max(m_growBy, m_count));
    }

    void Reallocate(std::size_t capacity) {
        std::vector<T> slots(capacity);
        for (std::size_t i = 0; i < m_count; ++i) slots[i] = std::move(m_slots[SlotOf(i)]);
        m_slots = std::move(slots);
        m_head = 0;
    }

    std::vector<T> m_slots;
    Position m_head = 0;
    std::size_t m_count = 0;
    std::size_t m_growBy = 64;
};
