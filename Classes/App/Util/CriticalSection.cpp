/*
 * Wraps a pthread mutex in null-tolerant functions, with initialization before use and deletion
 * after it.
 */
#include "App/Util/CriticalSection.h"

void InitializeCriticalSection(pthread_mutex_t* section) {
    if (!section) return;
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    // A thread may enter again while inside, and must leave as many times as it entered.
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(section, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

void DeleteCriticalSection(pthread_mutex_t* section) {
    if (section) pthread_mutex_destroy(section);
}

void EnterCriticalSection(pthread_mutex_t* section) {
    if (section) pthread_mutex_lock(section);
}

bool TryEnterCriticalSection(pthread_mutex_t* section) {
    // False means either a null section or one that could not be locked at once.
    return section && pthread_mutex_trylock(section) == 0;
}

void LeaveCriticalSection(pthread_mutex_t* section) {
    if (section) pthread_mutex_unlock(section);
}
