#pragma once

namespace engine {

// The process's one T. It is never destroyed, so destructors that run at exit may still use it.
template <class T>
T& immortal() {
    static T* const object = new T();
    return *object;
}

}  // namespace engine
