/*
 * Keeps the gift bag in an optional, so that having no bag differs from having one with default
 * values.
 */
#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/GiftRecords.h"

#include <optional>
#include <utility>

// The newcomer's seven-day gift bag, while the server offers one.
class SevenDaysGiftBagModel : public Model {
public:
    static constexpr auto NAME = "SevenDaysGiftBagModel";

    void reset() override { m_info.reset(); }

    void setSevenDaysGiftInfo(QYSEVENDAYSGIFTBAGINFO info) { m_info = std::move(info); }
    // Without a bag this gives a default record, and the status below gives InProgress. Ask
    // hasSevenDaysGift first where the difference matters.
    QYSEVENDAYSGIFTBAGINFO getSevenDaysGiftInfo() const { return m_info.value_or(QYSEVENDAYSGIFTBAGINFO{}); }

    bool hasSevenDaysGift() const { return m_info.has_value(); }
    SevenDaysStatus getSevenDaysGiftStatus() const { return m_info ? m_info->status : SevenDaysStatus::InProgress; }

private:
    std::optional<QYSEVENDAYSGIFTBAGINFO> m_info;
};
