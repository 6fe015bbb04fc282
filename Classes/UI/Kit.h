#pragma once

// What nearly every view needs. Dialog bases and widgets are included where they are used.
#include "App/Framework/View.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Click.h"
#include "UI/Overlays/Toast.h"
#include "UI/Overlays/Waiting.h"
#include "UI/Palette.h"
