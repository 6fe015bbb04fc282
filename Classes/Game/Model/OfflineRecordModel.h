#pragma once

#include <string>

#include "App/Framework/AppModel.h"
#include "Shared/Records/ResultRecords.h"

// The player's stored record against the robots of one family of rules, and whether such a hand is running.
// The record is loaded once and written whole after each hand, which is safe because a game holds its data folder for
// itself: no other game writes the record meanwhile.
class OfflineRecordModel : public Model {
public:
    void init() override { loadRecord(); }

    OfflineStats getRecord() const { return m_record; }
    void loadRecord();
    void saveRecord() const;

    // True from the start of a hand until its result is closed.
    bool isGameStarted() const { return m_gameStarted; }
    void setGameStarted(bool started) { m_gameStarted = started; }

protected:
    OfflineRecordModel(std::string name, std::string key) : Model(std::move(name)), m_key(std::move(key)) {}

    // Adds one hand to the record and saves it.
    void add(const OfflineStats& change);

private:
    std::string m_key;
    OfflineStats m_record;
    bool m_gameStarted = false;
};
