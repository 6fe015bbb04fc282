#pragma once

#include "App/Framework/Model.h"
#include "Engine/Core/Geometry.h"
#include "Shared/Records/MammonRecords.h"

#include <string>

// The god of wealth: the pot, the grades and their wheels, the last draw, and the state of the dialog.
class MammonModel : public Model {
public:
    static constexpr auto NAME = "MammonModel";

    MammonModel() : Model(NAME) {}

    void reset() override { m_state = {}; }

    void updateData(MammonGrades grades, MammonAwards awards);
    const MammonGrades& getConfigs() const { return m_state.grades; }
    void setConfigs(MammonGrades grades) { m_state.grades = std::move(grades); }
    // One grade, or an empty record.
    QYMAMMONCONFIG getConfig(MAMMON_TYPE grade) const;
    const MammonAwards& getItems() const { return m_state.awards; }

    // The pot never falls below 0.
    void setPot(int beans);
    // Remembers a draw and takes its cost from the pot.
    void recordDraw(int seqId, int cost);
    // The award group of the last draw, or an empty one.
    QYMAMMONITEMS getMammonedItems() const;

    int getSeqId() const { return m_state.seqId; }
    void setSeqId(int seqId) { m_state.seqId = seqId; }
    int getCost() const { return m_state.cost; }
    void setCost(int cost) { m_state.cost = cost; }

    // The wheel is running.
    bool getMammonning() const { return m_state.mammonning; }
    void setMammonning(bool running) { m_state.mammonning = running; }

    // The dialog has shrunk into its button and is kept for reopening.
    bool getMammonHide() const { return m_state.hidden; }
    void setMammonHide(bool hidden) { m_state.hidden = hidden; }

    // The server offers the god of wealth to this player.
    bool getMammonFunctionOpen() const { return m_state.functionOpen; }
    void setMammonFunctionOpen(bool open) { m_state.functionOpen = open; }

    engine::Vec2 getMammonButtonPos() const { return m_state.buttonPos; }
    void setMammonButtonPos(engine::Vec2 position) { m_state.buttonPos = position; }

    const std::string& getProbabilityUrl() const { return m_state.probabilityUrl; }
    void setProbabilityUrl(std::string url) { m_state.probabilityUrl = std::move(url); }

private:
    struct State {
        MammonGrades grades;
        MammonAwards awards;
        int seqId = 0;
        int cost = 0;
        bool mammonning = false;
        bool hidden = false;
        bool functionOpen = false;
        engine::Vec2 buttonPos;
        std::string probabilityUrl;
    };

    State m_state;
};
