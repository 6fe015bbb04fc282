#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "App/Framework/Model.h"

// Holds the one model of each kind for the life of the application.
class AppModel : public Singleton<AppModel> {
public:
    AppModel();
    ~AppModel();

    // Creates the models in order. A second call does nothing.
    void initialize(const std::vector<void (*)(AppModel&)>& creators);

    // A model that the launch has not created is created now, so that a test needs only those it touches.
    template <class T>
    T& get() {
        Model* found = find(typeid(T));
        return static_cast<T&>(found ? *found : add(std::make_unique<T>()));
    }

private:
    Model* find(std::type_index kind) const;
    Model& add(std::unique_ptr<Model> model);

    std::vector<std::unique_ptr<Model>> m_models;
    std::unordered_map<std::type_index, Model*> m_byKind;
    bool m_isInitialized = false;
};

extern AppModel* appModel;

template <class T>
T& model() {
    return AppModel::getInstance()->get<T>();
}
