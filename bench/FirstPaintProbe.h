#pragma once

class QWidget;

// For the start-up benchmark: the first paint of window prints
// "first-paint REALTIME_NS PEAK_RSS_KB" and ends the program.
void ProbeFirstPaint(QWidget* window);
