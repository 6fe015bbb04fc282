/*
 * Creates models, hands them out by type and takes them down in reverse order of creation.
 */
#include "App/Framework/AppModel.h"

#include <ranges>
#include <utility>

AppModel* appModel = nullptr;

AppModel::AppModel() {
    appModel = this;
}

AppModel::~AppModel() {
    // Destroys all models while each of them still exists, and frees them only afterwards, last
    // created first.
    for (const auto& model : m_models | std::views::reverse) model->destroy();
    Ref::collect();
    while (!m_models.empty()) m_models.pop_back();
    appModel = nullptr;
}

void AppModel::initialize(const std::vector<void (*)(AppModel&)>& creators) {
    if (std::exchange(m_isInitialized, true)) return;
    for (const auto create : creators) create(*this);
}

Model* AppModel::find(const std::type_info& kind) const {
    const auto found = m_byKind.find(&kind);
    return found == m_byKind.end() ? nullptr : found->second;
}

Model& AppModel::add(std::unique_ptr<Model> model) {
    Model& added = *m_models.emplace_back(std::move(model));
    // Registered before init runs, so that a lookup of this kind during init finds it instead of
    // creating a second.
    m_byKind[&typeid(added)] = &added;
    added.init();
    return added;
}
