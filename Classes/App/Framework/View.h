#pragma once

#include "App/Framework/AppView.h"
#include "App/Framework/EventWrapper.h"
#include "App/Util/Drawing.h"
#include "App/Util/Effects.h"
#include "App/Util/WindowUtil.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Shapes.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Button.h"

// The engine's words that every view speaks. Scroll views, edit boxes, rich text and animations are included where they
// are needed and keep their namespace.
namespace act = engine::act;
namespace ease = engine::ease;
namespace Anchor = engine::Anchor;
namespace Colors = engine::Colors;

using engine::Action;
using engine::bitmapLabel;
using engine::Button;
using engine::Color;
using engine::ColorLayer;
using engine::ImageButton;
using engine::imageButton;
using engine::imageSize;
using engine::Key;
using engine::Label;
using engine::label;
using engine::Layer;
using engine::NineSlice;
using engine::nineSlice;
using engine::Node;
using engine::Rect;
using engine::runningScene;
using engine::Size;
using engine::Sprite;
using engine::sprite;
using engine::TextAlign;
using engine::Touch;
using engine::Vec2;
using engine::windowSize;
using util::WindowUtil;
