/// Which pointer the person plays with, for the words the UI uses ("tap" or "click").
#pragma once

namespace inkfront::client {

/// True when the primary pointer is a finger: in the browser, a device whose primary pointer
/// is coarse (a phone or a tablet); on the desktop never (a touch screen there comes with a
/// mouse, and the desktop's wording is the mouse's).
bool TouchIsPrimary();

}  // namespace inkfront::client
