#pragma once

// A short wait while the window system goes on working (repaints above all), timed by the
// clock of the day in seconds since midnight. The wait also ends when the clock passes
// 86395 or has turned over midnight, so it never waits through the day's turn. User input
// is held back until the wait is over, and a wait started inside another returns at once.
void PauseSeconds(double Seconds);

// Whether a wait of Seconds that began at `start` is over when the clock reads `now`.
bool PauseOver(double start, double Seconds, double now);

// The clock of the day: seconds since midnight, with fractions.
double SecondsSinceMidnight();
