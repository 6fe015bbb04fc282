#pragma once

#include <array>
#include <map>
#include <vector>

#include "Shared/Records/ChangShaRuleRecords.h"

inline constexpr int kChangShaSeats = 4;

// The tiles of one Changsha seat. Deleting what is not there does nothing.
struct SeatTiles {
    std::vector<int> hand;
    std::vector<int> pongs;  // One id for each pong.
    std::vector<QYCSTILEPATTERNITEM> kongs;
    std::vector<std::vector<int>> chows;
    std::vector<int> outs;  // The discards, oldest first.
    std::vector<CS_HU_TYPE> handHu;

    void deleteHandTiles(int tile, int count);
    void deletePong(int tile);
    void deleteKong(int tile);
    // Takes back the latest such discard, which is the one that was claimed.
    void deleteOut(int tile);

    std::vector<int> kongTiles() const;
    std::vector<int> kongTiles(CS_KONG_TYPE type) const;
};

using TableTiles = std::array<SeatTiles, kChangShaSeats>;

// One list of every seat, by seat: `bySeat(seats, &SeatTiles::pongs)`.
template <class List>
std::map<int, List> bySeat(const TableTiles& seats, List SeatTiles::*list) {
    std::map<int, List> lists;
    for (int seat = 0; seat < kChangShaSeats; ++seat) lists.emplace(seat, seats[seat].*list);
    return lists;
}

// The seat that plays `steps` turns after this one.
constexpr int seatAfter(int seat, int steps = 1) {
    return (seat + steps) % kChangShaSeats;
}
