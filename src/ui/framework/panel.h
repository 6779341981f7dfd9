#pragma once

// What nearly every panel and cell is written with.

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/base/tr.h"
#include "ui/framework/float_canvas.h"
#include "ui/framework/ui_item_base.h"
