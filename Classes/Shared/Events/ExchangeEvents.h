/*
 * Declares the one request that covers every kind of exchange, the notice of its success, and the
 * notices for the centre and its dialogs.
 */
#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/ExchangeRecords.h"

inline constexpr Event<QYEXCHANGEREQUEST> EVT_EXCHANGE{"EVT_EXCHANGE"};
// A request of this type succeeded; its outcome is in the exchange model.
inline constexpr Event<ExchangeRequestType> NTF_EXCHANGE{"NTF_EXCHANGE"};

inline constexpr Event<ExchangeTab> NTF_EXCHANGE_CENTER_CREATE{"NTF_EXCHANGE_CENTER_CREATE"};
inline constexpr Event<> NTF_EXCHANGE_CENTER_REMOVE{"NTF_EXCHANGE_CENTER_REMOVE"};
// Shares its payload type with the fee dialog below, so either can be opened from the same ticket
// configuration.
inline constexpr Event<QYEXCHANGETICKETCONFIG> NTF_EXCHANGE_DIALOG{"NTF_EXCHANGE_DIALOG"};
inline constexpr Event<QYEXCHANGETICKETCONFIG> NTF_EXCHANGE_FEE_DIALOG{"NTF_EXCHANGE_FEE_DIALOG"};
inline constexpr Event<QYEXCHANGERECORD> NTF_EXCHANGE_DETAIL{"NTF_EXCHANGE_DETAIL"};
inline constexpr Event<> NTF_TICKET_NOT_ENOUGH{"NTF_TICKET_NOT_ENOUGH"};
inline constexpr Event<> NTF_TICKET_TO_GET{"NTF_TICKET_TO_GET"};
