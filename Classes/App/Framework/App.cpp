/*
 * Keeps the program's single service table, ready before any dynamic initialiser runs.
 */
#include "App/Framework/App.h"

namespace {
constinit App services;
}  // namespace

App* const app = &services;
