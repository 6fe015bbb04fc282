#pragma once

#include "Game/Mediator/TableComponent.h"

// Fetches the god of wealth's terms, and keeps its button in the table's menu up to date.
class MammonEntryComponent : public TableComponent {
public:
    explicit MammonEntryComponent(TableMediator& table);
};
