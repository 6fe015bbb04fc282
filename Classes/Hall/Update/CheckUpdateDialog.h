#pragma once

#include "Shared/Records/HostRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// Offers a newer client. The game stands still behind it.
class CheckUpdateDialog : public BaseDialog {
public:
    explicit CheckUpdateDialog(const ClientUpdate& update);

protected:
    void onShown() override;
    void onExit() override;

private:
    void addVersions(const ClientUpdate& update);
    void addDescription(const ClientUpdate& update);
};
