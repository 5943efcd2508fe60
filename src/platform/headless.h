#pragma once

namespace soramina {

// Prepares a program that draws with Qt but never shows a window, before its application
// object is made: the offscreen platform unless another one is chosen, a private runtime
// directory when the session has none (so that Qt stays silent on standard error), and on
// Windows the system's fonts.
void PrepareHeadlessQt();

} // namespace soramina
