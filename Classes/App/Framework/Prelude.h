#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Core/TimeTick.h"

// The engine's words that all game code speaks.
using engine::dispatchEvent;
using engine::Event;
using engine::make;
using engine::Ref;
using engine::RefPtr;
using engine::Singleton;
using engine::TimeTick;
