#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/PropRecords.h"

// The picture of a prop, built in or remote, or any picture file. Anchored at (0, 0), and as large as its picture.
class PropIcon : public Node {
public:
    explicit PropIcon(const QYPROPINFO& prop);
    explicit PropIcon(int propId) : PropIcon(QYPROPINFO{.id = propId}) {}
    explicit PropIcon(const std::string& file);

    void update(const QYPROPINFO& prop);
    // An empty name keeps the picture.
    void update(const std::string& file);

private:
    Node* m_container;
};
