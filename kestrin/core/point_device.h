// The 72-dpi reference device that text is measured on, so that every length is in points
// whatever the screen: a 12-point font is 12 units high on it. One per thread, as fonts and
// paint devices belong to the thread that uses them.

#pragma once

class QPaintDevice;

namespace kestrin {

// The calling thread's reference device (a 1x1 image at 72 dots per inch).
const QPaintDevice* pointDevice();

}  // namespace kestrin
