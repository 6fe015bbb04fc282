#pragma once

#include "App/Util/PositionUtil.h"
#include "Game/View/Seats/Role.h"

// The seats around the table.
class RoleLayer : public Layer {
public:
    explicit RoleLayer(int seatCount) { addSeats<Role>(seatCount); }

    // By screen seat.
    const std::vector<Role*>& getRoles() const { return m_roles; }
    // Null for a seat that the table does not have.
    Role* getRole(int seat) const { return seat >= 0 && seat < std::ssize(m_roles) ? m_roles[seat] : nullptr; }

protected:
    RoleLayer() = default;

    template <class Seat>
    void addSeats(int count) {
        for (int seat = 0; seat < count; ++seat) {
            m_roles.push_back(add(make<Seat>(seat, count),
                                  {.at = util::PositionUtil::getPosGame(seat, count), .scale = WindowUtil::scaleFit}));
        }
    }

private:
    std::vector<Role*> m_roles;
};
