#pragma once

// Opens the list of accounts; a guest, who would lose the account, is asked first.
void requestAccountSwitch(bool isGuest);
