/// The reactive module in one include: listener lists, streams, reactive values, one-shot timers
/// and subscriptions tied to a component's scene object.
#pragma once

#include "engine/reactive/dispose_on_destroy.h"
#include "engine/reactive/event.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "engine/reactive/timer.h"
#include "engine/reactive/watched_object.h"
