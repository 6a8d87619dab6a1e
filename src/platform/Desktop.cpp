#include "platform/Desktop.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

namespace {

QString QtFilter(const std::pair<QString, QString>& f) {
    // A description that shows its patterns already keeps its own form.
    if (f.first.contains(QLatin1Char('('))) return f.first;
    QString patterns = f.second;
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return f.first + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

class RealDesktop : public DesktopServices {
public:
    DialogAnswer AskDialog(const DialogRequest& r) override {
        DialogAnswer answer;
        if (r.kind == DialogRequest::Kind::Color) {
            for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::black);
            QColorDialog dialog(Ole::ToQColor(r.startColor), r.owner);
            if (dialog.exec() == QDialog::Accepted) {
                answer.accepted = true;
                answer.color = Ole::FromQColor(dialog.selectedColor());
            }
            return answer;
        }
        QFileDialog dialog(r.owner, r.title, r.initDir);
        const bool save = r.kind == DialogRequest::Kind::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (save && !r.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        QStringList filters;
        for (const auto& f : r.filters) filters << QtFilter(f);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dialog.selectNameFilter(filters[r.filterIndex - 1]);
        }
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            answer.accepted = true;
            answer.path = dialog.selectedFiles().first();
        }
        return answer;
    }

    std::optional<QString> AskText(const TextRequest& r) override {
        bool ok = false;
        const QString text = QInputDialog::getText(r.owner, r.title, r.label, QLineEdit::Normal, r.text, &ok);
        if (!ok) return std::nullopt;
        return text;
    }

    QImage ClipboardImage() override {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard ? clipboard->image() : QImage();
    }
    void SetClipboardImage(const QImage& image) override {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(image);
    }
    void ClearClipboard() override {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
    }

    bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    bool StartTool(const QString& program, const QStringList& arguments) override {
        const QString tool = QStandardPaths::findExecutable(program);
        return !tool.isEmpty() && QProcess::startDetached(tool, arguments);
    }

    QSize ScreenSize() override {
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->geometry().size() : QSize(1024, 768);
    }
    QImage GrabScreen(const QRect& area) override {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return {};
        return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    }
};

DesktopServices* g_installed = nullptr;

}  // namespace

namespace Desktop {

DesktopServices& Current() {
    static RealDesktop real;
    return g_installed ? *g_installed : real;
}

void Install(DesktopServices* services) { g_installed = services; }

}  // namespace Desktop
