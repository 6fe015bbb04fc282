#pragma once

#include "App/Framework/Prelude.h"

struct ClientUpdate;

// Asks the host whether a newer client exists and, when one does, offers it. One check runs at a time.
class AppUpdate : public Ref, public Singleton<AppUpdate> {
public:
    void doAutoCheckUpdate();
    // The player waits for this one.
    void doManualCheckUpdate();
    bool hasUpdate() const { return m_hasUpdate; }

private:
    void doCheckUpdate();
    void onCheckUpdateBegan();
    void onCheckUpdateResultWithoutUpdate();
    void onCheckUpdateResultWithUpdate(const ClientUpdate& update);
    void endCheck(bool hasUpdate);

    bool m_isManual = false;
    bool m_isChecking = false;
    bool m_hasUpdate = false;
};
