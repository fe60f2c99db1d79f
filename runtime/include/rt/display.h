// The whole display tree: DisplayObject, Container, Sprite, Shape,
// SimpleButton (rt/display_object.h), MovieClip (rt/movieclip.h) and Stage
// (rt/stage.h).
#pragma once

#include "rt/display_object.h"
#include "rt/movieclip.h"
#include "rt/stage.h"
