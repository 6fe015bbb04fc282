#pragma once

#include "App/Framework/Model.h"
#include "Shared/Records/PropRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The player's bag. Timed props count down here between two replies of the server, and every change of a single
// prop is announced with NTF_UPDATE_PROP_ITEM.
class PropModel : public Model {
public:
    static constexpr auto NAME = "PropModel";

    void reset() override { m_state = {}; }

    void setPropInfos(std::vector<QYPROPINFO> props);
    std::vector<QYPROPINFO> getPropInfos();

    // The held record, or an empty one with this id; either way with the name and description to show.
    QYPROPINFO getPropInfo(int id) const;
    int getPropNum(int id) const;
    int getPropTimeLeft(int id);

    // Whether this version of the client does not know how to use the prop.
    bool isUnknownProp(int id) const;

    // The type and the texts matter only for a prop that is not held yet.
    void increasePropNum(int id, int count, PropType type = PropType::Counted, const std::string& iconUrl = {},
                         const std::string& name = {}, const std::string& content = {});
    // These two ignore a prop that is not held.
    void decreasePropNum(int id, int count);
    void updatePropNumByPropId(int id, int count);

    void syncPropTimeLeft(int id, int seconds);

    // The held interactive expressions.
    std::vector<QYPROPINFO> getInteractionFace() const;
    std::vector<QYPROPINFO> getTicketInfos() const;

    // Completes a list of grants for display, each keeping its own count.
    std::vector<QYPROPINFO> getPropCfgInfos(std::vector<QYPROPINFO> grants) const;

    // Keeps the entries of interactive props only.
    void setCharmConfigs(CharmTable charms);
    int getCharmByPropId(int id) const;

    // How many interactive expressions one tap throws; 0 until chosen.
    int getContinousTime() const { return m_state.throwsPerTap; }
    void setContinousTime(int count) { m_state.throwsPerTap = count; }

    bool getHaveGetPropsInfo() const { return m_state.fetched; }
    void setHaveGetPropsInfo(bool fetched) { m_state.fetched = fetched; }

private:
    struct State {
        std::vector<QYPROPINFO> props;
        std::int64_t timesValidAt = 0;  // The wall-clock second at which every timeLeft was right.
        CharmTable charms;
        int throwsPerTap = 0;
        bool fetched = false;
    };

    QYPROPINFO* findProp(int id);
    const QYPROPINFO* findProp(int id) const;
    void updatePropsTime();

    State m_state;
};
