#pragma once

#include <memory>
#include <typeinfo>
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
    Model* find(const std::type_info& kind) const;
    Model& add(std::unique_ptr<Model> model);

    std::vector<std::unique_ptr<Model>> m_models;
    // By the address of each kind's type information, of which the game, linked as one program, has one per type:
    // models are asked for many times a frame, and a type's name is slow to hash.
    std::unordered_map<const std::type_info*, Model*> m_byKind;
    bool m_isInitialized = false;
};

extern AppModel* appModel;

template <class T>
T& model() {
    return AppModel::getInstance()->get<T>();
}
