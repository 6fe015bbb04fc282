#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/AccountRecords.h"

#include <utility>

// The player's real-name certification, and whether it satisfies what the operator asks for.
class RealNameModel : public Model {
public:
    static constexpr auto NAME = "RealNameModel";

    void reset() override { m_info = {}; }

    QYREALNAMEINFO getRealNameInfo() const { return m_info; }
    void setRealNameInfo(QYREALNAMEINFO info) { m_info = std::move(info); }

    RealNameStatus getStatus() const { return m_info.status; }
    bool isRealName() const { return getStatus() == RealNameStatus::Certified; }

    // True when no certification is asked for, or when the player's is granted or under review.
    bool isRealNameAuthed() const;

    // Asks the player to certify; `resume` is sent when the player closes that dialog.
    void notifyRealNameAuth(const QYEVENTINFO& resume);

private:
    QYREALNAMEINFO m_info;
};
