// Writes the program folder's shipped content into data/: template cards, sample pictures,
// background pictures, blend patterns and the logo library. Run it through scripts/make-content.sh after
// changing a design; its output is committed.
#include <QGuiApplication>
#include <QDir>
#include <QImage>
#include <QTextStream>

#include "Logos.h"
#include "Pictures.h"
#include "Templates.h"
#include "card/CardPainter.h"
#include "platform/Fonts.h"

namespace {

bool Save(const QImage& img, const QString& path, const char* format, int quality = 92) {
    QDir().mkpath(QFileInfo(path).path());
    if (!img.save(path, format, quality)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

bool WriteTemplate(CardBuilder& b, const QString& path);  // TemplateFile.cpp

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    Fonts::InstallSubstitutions();
    if (argc < 2) {
        QTextStream(stderr) << "usage: make_content <data folder>\n";
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (const TemplateDesign& t : TemplateDesigns()) {
        CardBuilder b(t.portrait);
        t.build(b);
        ok &= WriteTemplate(b, data + "/mycard/" + t.category + "/" + t.name + ".jvk");
        // The same designs, rendered, are the gallery's samples.
        const QImage sample = CardPainter::Render(b.Card(), 2.0);
        ok &= Save(sample, data + (t.portrait ? "/mpxs/zb/" : "/mpxs/hb/") + t.category + t.name + ".jpg", "JPG");
    }
    for (const Pictures::Named& n : Pictures::Backgrounds()) {
        ok &= Save(n.image, data + "/lsbjt/" + n.name + ".jpg", "JPG");
        ok &= Save(n.image, data + "/bj/" + n.name + ".jpg", "JPG");
    }
    for (const Pictures::Named& n : Pictures::Backgrounds(true)) ok &= Save(n.image, data + "/bj/竖版" + n.name + ".jpg", "JPG");
    for (const Pictures::Named& n : Pictures::CardBackdrops()) ok &= Save(n.image, data + "/bj/" + n.name + ".jpg", "JPG", 88);
    for (const Pictures::Named& n : Pictures::Tiles()) ok &= Save(n.image, data + "/bj/" + n.name + ".jpg", "JPG", 92);
    for (const Pictures::Named& n : Pictures::Patterns()) ok &= Save(n.image, data + "/Patterns/" + n.name + ".bmp", "BMP");
    for (const Logos::Logo& l : Logos::Library())
        ok &= Save(Logos::ToIndexed(l.image), data + "/bzt/" + l.category + "/" + l.name + ".bmp", "BMP");
    return ok ? 0 : 1;
}
