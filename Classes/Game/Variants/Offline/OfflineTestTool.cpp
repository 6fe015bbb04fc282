/*
 * Shows a dialog for typing in a prepared deal, with one field for each seat and one for the wall.
 * Finished input is parsed into m_deal, and the start button sends that deal out and closes the
 * dialog.
 */
#include "Game/Variants/Offline/OfflineTestTool.h"

#include <cstdlib>
#include <sstream>

#include "Shared/Events/OfflineGameEvents.h"
#include "UI/Kit.h"

namespace {

constexpr Size kSize{950, 660};
constexpr int kWallField = kMaxSeats;  // The hands are tagged with their seats.

// Every single blank ends a number, so two in a row stand for 0.
std::vector<int> readTiles(const std::string& text) {
    std::vector<int> tiles;
    std::istringstream pieces(text);
    // Reading stops at the first character that isn't a digit, so "16," still gives 16. An empty
    // text gives no tiles.
    for (std::string piece; std::getline(pieces, piece, ' ');) tiles.push_back(std::atoi(piece.c_str()));
    return tiles;
}

}  // namespace

OfflineTestTool::OfflineTestTool() {
    initBg(kBigBg, kSize);
    float top = kSize.height;
    for (const char* ids : {"万：0, 1, 2, 3, 4, 5, 6, 7, 8", "条：16, 17, 18, 19, 20, 21, 22, 23, 24",
                            "筒：32, 33, 34, 35, 36, 37, 38, 39, 40"}) {
        container()->add(label(ids, 26, Color{0, 0, 0}), {.at = {30, top -= 30}, .anchor = Anchor::Left});
    }
    for (int seat = 0; seat < kMaxSeats; ++seat) addField(seat, engine::format("%d号", seat), 50);
    addField(kWallField, "牌墙", 100);
    container()->add(labelButton(LabelButtonStyle::BorderYellow, "开始", 160, withClick([this] { onStart(); })),
                     {.at = {kSize.width - 150, kSize.height - 65}});
}

void OfflineTestTool::addField(int tag, const std::string& title, int maxLength) {
    // The tag also sets the row: seat 0 lies at 660 - 110 = 550, and the wall, with the highest
    // tag, comes last.
    container()->add(createEditArea({.size = {700, 64},
                                     .tag = tag,
                                     .placeholder = title,
                                     .maxLength = maxLength,
                                     .icon = "icon/icon_edit.png"}),
                     {.at = {kSize.width / 2, kSize.height - 110 * (tag + 1)}, .anchor = Anchor::Top});
}

void OfflineTestTool::finishEditBoxInput(int tag, const std::string& text) {
    const std::vector<int> tiles = readTiles(text);
    if (tag == kWallField) {
        // Wall input is appended, so a wall longer than the field allows can be entered in parts.
        m_deal.wall.insert(m_deal.wall.end(), tiles.begin(), tiles.end());
    } else {
        m_deal.hands.emplace(tag, tiles);
    }
}

void OfflineTestTool::onStart() {
    dispatchEvent(EVT_OFFLINE_TEST_START, m_deal);
    // Comes last, since removal may destroy the dialog that owns m_deal.
    removeFromParent();
}
