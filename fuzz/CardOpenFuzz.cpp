// The whole open path, without a window: any bytes as a card file are checked and, when
// accepted, applied to a card surface (at zoom 1 and zoomed), painted into a small picture and
// saved to memory. Nothing may crash, run out of memory or hang, and a card that opened must
// save to bytes that open again.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "card/CardPainter.h"
#include "card/CardSurface.h"
#include "document/CardDocument.h"
#include "document/CardFileCodec.h"
#include "platform/MessageBox.h"

namespace {

struct Surface {
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    CardDocument doc{S, card};
};

// Made once and never destroyed: the process ends without tearing the toolkit down.
QApplication* g_app = nullptr;
QTemporaryDir* g_dir = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = new QApplication(*argc, *argv);
    SetMessageBoxHandler([](const MessageRequest&) { return MsgResult::OK; });
    g_dir = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = g_dir->filePath(QStringLiteral("input.jvk"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
    }
    const bool accepted = CardFileCodec::Check(bytes).has_value();
    for (const bool zoomed : {false, true}) {
        Surface s;
        s.S.Zoomed = zoomed;
        s.S.ZoomFactor = zoomed ? 1.5f : 1.0f;
        // The reader and the check agree: what the check accepts opens, what it refuses does not.
        if (s.doc.ReadCardFile(path) != accepted) std::abort();
        if (!accepted) return 0;
        QImage small(96, 64, QImage::Format_RGB32);
        small.fill(Qt::white);
        {
            QPainter p(&small);
            CardPainter::Paint(p, s.card, 1.0 / 15.0);
        }
        s.doc.BuildCardRecord();
        const QByteArray saved = CardFileCodec::Write(s.doc.CurrentCard);
        QString why;
        if (!CardFileCodec::Check(saved, &why)) {
            fprintf(stderr, "a card that opened saved to bytes that do not open: %s\n", qPrintable(why));
            std::abort();
        }
    }
    return 0;
}
