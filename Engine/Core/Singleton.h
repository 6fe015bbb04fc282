#pragma once

#include <functional>
#include <type_traits>

#include "Engine/Core/Ref.h"

namespace engine {

// Runs `farewell` when the singletons are destroyed; the latest one runs first.
void atShutdown(std::function<void()> farewell);

// Ends every singleton and frees what they held, so that the next getInstance() starts afresh.
void destroySingletons();

// Gives T a getInstance() that creates the one T on first use. It lives until destroySingletons(). T may be counted.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!s_instance) createInstance();
        return s_instance;
    }
    static bool hasInstance() { return s_instance != nullptr; }

private:
    static void createInstance() {
        if constexpr (std::is_base_of_v<Ref, T>) {
            const auto instance = make<T>();
            s_instance = instance.get();
            atShutdown([instance] { s_instance = nullptr; });
        } else {
            s_instance = new T();
            atShutdown([] {
                delete s_instance;
                s_instance = nullptr;
            });
        }
    }

    static inline T* s_instance = nullptr;
};

}  // namespace engine
