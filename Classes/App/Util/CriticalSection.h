#pragma once

#include <pthread.h>

// A recursive mutex under its Windows names. Each call ignores a null section.
void InitializeCriticalSection(pthread_mutex_t* section);
void DeleteCriticalSection(pthread_mutex_t* section);
void EnterCriticalSection(pthread_mutex_t* section);
bool TryEnterCriticalSection(pthread_mutex_t* section);
void LeaveCriticalSection(pthread_mutex_t* section);
