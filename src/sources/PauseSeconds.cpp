#include "sources/PauseSeconds.h"

#include <QCoreApplication>
#include <QThread>
#include <QTime>

bool PauseOver(double start, double Seconds, double now) {
    if (now > 86395.0 || now <= 0.0 || now < start) return true;  // the day is turning
    return now >= start + Seconds;
}

double SecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void PauseSeconds(double Seconds) {
    static bool pausing = false;
    if (pausing) return;
    pausing = true;
    const double start = SecondsSinceMidnight();
    while (!PauseOver(start, Seconds, SecondsSinceMidnight())) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        QThread::msleep(2);
    }
    pausing = false;
}
