#pragma once

// Every kind of widget.

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GraphHolder.h"
#include "engine/ui/widgets/ListWidget.h"
#include "engine/ui/widgets/Loader.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextInput.h"
