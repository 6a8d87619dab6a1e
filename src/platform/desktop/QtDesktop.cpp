#include "platform/desktop/QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <functional>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include "platform/AppFolder.h"
#include "platform/Desktop.h"
#include "platform/desktop/QtChinese.h"

namespace {

MsgResult ShowMessageBox(const MessageRequest& r) {
    QWidget* parent = r.owner ? r.owner : QApplication::activeWindow();
    QMessageBox box(parent);
    box.setWindowTitle(r.title.isEmpty() ? QStringLiteral("Vexmora") : r.title);
    box.setTextFormat(Qt::PlainText);  // texts may carry names from files and servers: never markup
    // a line may end in CR LF or in LF CR; either pair is one line break on the screen
    box.setText(QString(r.text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1String("\n\r"), QLatin1String("\n")));
    switch (r.icon) {
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: break;
    }
    struct Choice { const char* caption; QMessageBox::ButtonRole role; MsgResult result; };
    std::vector<Choice> choices;
    switch (r.buttons) {
        case MsgButtons::OK: choices = {{"确定", QMessageBox::AcceptRole, MsgResult::OK}}; break;
        case MsgButtons::OKCancel:
            choices = {{"确定", QMessageBox::AcceptRole, MsgResult::OK}, {"取消", QMessageBox::RejectRole, MsgResult::Cancel}};
            break;
        case MsgButtons::AbortRetryIgnore:
            choices = {{"终止(&A)", QMessageBox::RejectRole, MsgResult::Abort},
                       {"重试(&R)", QMessageBox::AcceptRole, MsgResult::Retry},
                       {"忽略(&I)", QMessageBox::ActionRole, MsgResult::Ignore}};
            break;
        case MsgButtons::YesNoCancel:
            choices = {{"是(&Y)", QMessageBox::YesRole, MsgResult::Yes},
                       {"否(&N)", QMessageBox::NoRole, MsgResult::No},
                       {"取消", QMessageBox::RejectRole, MsgResult::Cancel}};
            break;
        case MsgButtons::YesNo:
            choices = {{"是(&Y)", QMessageBox::YesRole, MsgResult::Yes}, {"否(&N)", QMessageBox::NoRole, MsgResult::No}};
            break;
        case MsgButtons::RetryCancel:
            choices = {{"重试(&R)", QMessageBox::AcceptRole, MsgResult::Retry},
                       {"取消", QMessageBox::RejectRole, MsgResult::Cancel}};
            break;
    }
    std::vector<std::pair<QAbstractButton*, MsgResult>> made;
    for (const Choice& c : choices) made.emplace_back(box.addButton(QString::fromUtf8(c.caption), c.role), c.result);
    box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    box.exec();
    for (const auto& [button, result] : made)
        if (box.clickedButton() == button) return result;
    // Closed by the window's close box: the answer a Cancel or the only button gives.
    for (const auto& [button, result] : made)
        if (result == MsgResult::Cancel || result == MsgResult::No) return result;
    return made.back().second;
}
QString QtFilter(const std::pair<QString, QString>& f) {
    // A description that shows its patterns already keeps its own form.
    if (f.first.contains(QLatin1Char('('))) return f.first;
    QString patterns = f.second;
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return f.first + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

class QtDesktop : public DesktopServices {
public:
    MsgResult ShowMessage(const MessageRequest& r) override { return ShowMessageBox(r); }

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
        ShowSizesAndDatesInDefaultLocale(dialog);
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

    QStringList FontFamilies() override { return QFontDatabase::families(); }
    QStringList AddFontFile(const QString& path) override {
        const int id = QFontDatabase::addApplicationFont(path);
        return id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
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

}  // namespace

void InstallQtDesktop() {
    static QtDesktop desktop;
    Desktop::Install(&desktop);
}

QIcon ProgramIcon() {
    QIcon icon;
    // by name, so the program folder need not exist on the way
    const QString theme = QDir::cleanPath(AppFolder::Path() + QStringLiteral("/../icons/hicolor"));
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        const QString file = QStringLiteral("%1/%2x%2/apps/vexmora.png").arg(theme).arg(size);
        if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

void FlushDisplay() {
    // the offscreen platform answers as X11 too, without a connection
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) xcb_flush(connection);
}

namespace {
// An icon that asks the style for the real one when it is first drawn or sized.
class LaterIcon : public QIconEngine {
public:
    explicit LaterIcon(std::function<QIcon()> make) : make_(std::move(make)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return real().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new LaterIcon(*this); }

private:
    const QIcon& real() {
        if (!made_) {
            icon_ = make_();
            made_ = true;
        }
        return icon_;
    }
    std::function<QIcon()> make_;
    QIcon icon_;
    bool made_ = false;
};

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        // the option and the widget are not kept: the menu bar asks without an option, and a
        // widget may be gone when the icon is first drawn
        QPointer<QStyle> base = baseStyle();
        return QIcon(new LaterIcon([base, icon] { return base ? base->standardIcon(icon) : QIcon(); }));
    }
};
}  // namespace

void InstallStyle() { QApplication::setStyle(new ProgramStyle); }
