/*
 * Holds the record in memory and copies it to and from a serialized message stored as a string
 * under m_key; `add` changes the totals and saves at once.
 */
#include "Game/Model/OfflineRecordModel.h"

#include "Game/Offline/Protocol/pondarelOfflineProtocol.pb.h"
#include "LocalStorage/ReaderWriter.h"

void OfflineRecordModel::loadRecord() {
    // A damaged record keeps the fields that could be read.
    OfflineRecord stored;
    stored.ParsePartialFromString(util::ReaderWriter::LoadStringFromXML(m_key));
    // The values are matched by position, so their order must follow the fields of OfflineStats.
    m_record = {stored.win(), stored.lose(), stored.draw(), stored.exp()};
}

void OfflineRecordModel::saveRecord() const {
    OfflineRecord stored;
    stored.set_win(m_record.win);
    stored.set_lose(m_record.lose);
    stored.set_draw(m_record.draw);
    stored.set_exp(m_record.exp);
    util::ReaderWriter::SaveStringToXML(m_key, stored.SerializeAsString());
}

void OfflineRecordModel::add(const OfflineStats& change) {
    m_record.win += change.win;
    m_record.lose += change.lose;
    m_record.draw += change.draw;
    m_record.exp += change.exp;
    saveRecord();
}
