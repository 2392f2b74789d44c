#pragma once

class QWidget;

// For the start-up benchmark: once the first frame of window is painted whole, prints
// "first-paint REALTIME_NS PEAK_RSS_KB", with the time the frame was done and the peak
// memory a moment later, and ends the program.
void ProbeFirstPaint(QWidget* window);
