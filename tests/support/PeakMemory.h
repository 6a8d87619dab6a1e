#pragma once
#include <QFile>
#include <QList>

// The most memory this process holds from now on, beyond what it holds now: the kernel's
// high-water mark, set back to the present when the measure starts.
class PeakMemory {
public:
    PeakMemory() {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        measures_ = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        base_ = Kb("VmRSS:");
    }
    // False where the mark cannot be set back (an older kernel): GrowthBytes then tells nothing.
    bool Measures() const { return measures_; }
    qint64 GrowthBytes() const { return (Kb("VmHWM:") - base_) * 1024; }

private:
    static qint64 Kb(const char* key) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(key)) return line.mid(qstrlen(key)).simplified().split(' ').value(0).toLongLong();
        return 0;
    }
    bool measures_ = false;
    qint64 base_ = 0;
};
