#pragma once

#include <string>

#include "App/Framework/EventWrapper.h"

// The state of one feature, with its queries. A model shows nothing and requests nothing; it announces changes with
// notifications.
class Model : public EventWrapper {
public:
    explicit Model(std::string name = "Model") : m_name(std::move(name)) {}

    const std::string& getName() const { return m_name; }

    // Runs once, right after construction. It may use only the models created before this one.
    virtual void init() {}
    // Runs once, when the application ends.
    virtual void destroy() {}
    // Returns to the logged-out state.
    virtual void reset() {}

private:
    std::string m_name;
};
