#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Shared/Records/Basics.h"

// Every event is declared once in this folder, with its payload. "EVT_" names ask one controller for work; "NTF_" names
// tell whoever listens.
using engine::dispatchEvent;
using engine::Event;
