#pragma once

#include <span>

// The names of the models and of the controllers, in the order in which the launch creates them.
std::span<const char* const> modelOrder();
std::span<const char* const> controllerOrder();
