#include "templates/frmAbout4.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

#include "card/widgets/CardView.h"
#include "controls/ProgramButton.h"
#include "controls/dlgss.h"
#include "document/CardDocument.h"
#include "document/CardFileCodec.h"
#include "controls/zrButtons_H.h"
#include "platform/AppFolder.h"
#include "platform/UserFolder.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/OleColor.h"
#include "platform/WholeFile.h"
#include "platform/Units.h"

namespace {
QAbstractButton* MakeButton(frmAbout4* owner, int index, const QString& caption, const QString& tip, QRect px) {
    zrButtons_H* b = MakeProgramButtonPx(owner, index, caption, tip, px);
    QObject::connect(b, &zrButtons_H::Click, owner, [owner](int i) { owner->cool_Click(i); });
    return b;
}

bool IsPlainName(const QString& name) {
    // A category is one folder inside mycard: no separators, no climbing out.
    return !name.trimmed().isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
}
}  // namespace

frmAbout4::frmAbout4(DesignerState& designer, QWidget* parent)
    : QDialog(parent), designer_(designer), previewCard_(std::make_unique<picSection>(previewState_, previewHooks_)) {
    setObjectName(QStringLiteral("frmAbout4"));
    setWindowTitle(QStringLiteral("模板选择"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFixedSize(640, 440);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Ole::ToQColor(0x00FBDBC4));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* catLabel = new QLabel(QStringLiteral("模板类别:"), this);
    catLabel->setGeometry(10, 8, 120, 18);
    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setGeometry(10, 28, 120, 330);
    auto* fileLabel = new QLabel(QStringLiteral("模板:"), this);
    fileLabel->setGeometry(138, 8, 120, 18);
    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setGeometry(138, 28, 130, 330);

    auto* frame = new QGroupBox(QStringLiteral("预览:"), this);
    frame->setGeometry(276, 4, 356, 368);
    picture1_ = new CardView(*previewCard_, frame);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setFocusPolicy(Qt::NoFocus);
    picture1_->setAttribute(Qt::WA_TransparentForMouseEvents);  // a picture for the eye only
    picture1_->move(8, 20);
    previewHooks_.Repaint = [this] { picture1_->update(); };
    picture3_ = new QLabel(QStringLiteral("请在左侧选择一个模板"), frame);
    picture3_->setObjectName(QStringLiteral("Picture3"));
    picture3_->setAlignment(Qt::AlignCenter);
    picture3_->setAutoFillBackground(true);
    picture3_->setGeometry(QRect(QPoint(8, 20), Units::PixelSizeOf(5103, 3162)));
    picture3_->raise();

    buttons_[0] = MakeButton(this, 0, QStringLiteral("打开模版(&Y)    "), QStringLiteral("打开该模版"), QRect(400, 402, 110, 26));
    buttons_[1] = MakeButton(this, 1, QStringLiteral("空白名片(&N)    "), QStringLiteral("新建空白名片"), QRect(520, 402, 110, 26));
    buttons_[2] = MakeButton(this, 2, PaddedCaption(QStringLiteral("添加类别")), QStringLiteral("新建一个模板类别"), QRect(10, 366, 58, 24));
    buttons_[3] = MakeButton(this, 3, PaddedCaption(QStringLiteral("删除类别")), QStringLiteral("删除选中的模板类别"), QRect(72, 366, 58, 24));
    buttons_[4] = MakeButton(this, 4, PaddedCaption(QStringLiteral("添加模板")), QStringLiteral("把一个名片文件加入当前类别"), QRect(138, 366, 63, 24));
    buttons_[5] = MakeButton(this, 5, PaddedCaption(QStringLiteral("删除模板")), QStringLiteral("删除选中的模板"), QRect(205, 366, 63, 24));
    buttons_[0]->setEnabled(false);
    connect(list1_, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(file1_, &QListWidget::itemClicked, this, [this] { File1_Click(); });
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this] {
        if (buttons_[0]->isEnabled()) cool_Click(0);
    });
    Form_Load();
}

frmAbout4::~frmAbout4() = default;

QString frmAbout4::CategoryFolder() const {
    const QListWidgetItem* item = list1_->currentItem();
    if (!item) return {};
    return AppFolder::Join(UserFolder::File(QStringLiteral("mycard")), item->text());
}

void frmAbout4::Form_Load() {
    list1_->clear();
    QDir root(UserFolder::File(QStringLiteral("mycard")));
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) list1_->addItem(name);
    if (list1_->count() > 0) list1_->setCurrentRow(0);
}

void frmAbout4::List1_Click() { FillTemplates(); }

void frmAbout4::FillTemplates() {
    file1_->clear();
    const QString folder = CategoryFolder();
    if (folder.isEmpty()) return;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*jvk")}, QDir::Files, QDir::Name))
        file1_->addItem(name);
}

void frmAbout4::File1_Click() {
    const QListWidgetItem* item = file1_->currentItem();
    if (!item) return;
    const QString path = AppFolder::Join(CategoryFolder(), item->text());
    if (path == designer_.TemplatePath) return;
    designer_.TemplatePath = path;
    PreviewTemplate();
}

void frmAbout4::PreviewTemplate() {
    // A preview already being built is never interleaved with a second one.
    if (previewing_) return;
    previewing_ = true;
    picture3_->show();
    picture3_->raise();
    if (!QFileInfo(designer_.TemplatePath).isFile()) {
        buttons_[0]->setEnabled(false);
        previewing_ = false;
        return;
    }
    previewCard_->UnloadAllElements();
    previewCard_->Picture = QImage();
    previewCard_->OriginalPicture = QImage();
    previewState_ = DesignerState{};
    // The designer's own reader, into the chooser's own card at zoom 1.
    QString why;
    const std::optional<CardFileCodec::CheckedCard> checked = ReadCheckedCardFile(designer_.TemplatePath, &why);
    if (checked) ApplyCheckedCard(*previewCard_, *checked);
    const bool read = checked.has_value();
    picture1_->SyncSize();
    // Landscape and portrait cards both sit in the middle of the preview frame.
    const QWidget* frame = picture1_->parentWidget();
    picture1_->move((frame->width() - picture1_->width()) / 2, 20 + (frame->height() - 24 - picture1_->height()) / 2);
    picture3_->setGeometry(picture1_->geometry());
    buttons_[0]->setEnabled(true);
    if (read) picture3_->hide();
    else picture3_->setText(QStringLiteral("无法预览该模板"));
    previewing_ = false;
}

void frmAbout4::cool_Click(int index) {
    switch (index) {
        case 0:
        case 1: {
            // Off the screen while the designer rebuilds the card behind it.
            if (QScreen* s = QGuiApplication::primaryScreen()) move(-s->geometry().width(), y());
            if (index == 0) {
                if (dkylymb) dkylymb();
            } else if (OpenNewFile2) {
                OpenNewFile2();
            }
            designer_.TemplatePath.clear();
            accept();
            break;
        }
        case 2: {
            TextRequest request;
            request.owner = this;
            request.title = PaddedCaption(QStringLiteral("添加类别"));
            request.label = QStringLiteral("类别名称:");
            if (const std::optional<QString> name = Desktop::Current().AskText(request)) AddCategory(*name);
            break;
        }
        case 3: DeleteCategory(); break;
        case 4: {
            dlgss dialog;
            dialog.hwnd = this;
            dialog.setFilter(QStringLiteral("名片文件 (*.jvk)|*.jvk"));
            dialog.InitDir = UserFolder::File(QStringLiteral("mycard"));
            dialog.DialogTitle = QStringLiteral("添加模板");
            dialog.Flags = dlgss::StandardFileFlags;
            if (dialog.ShowOpen()) AddTemplate(dialog.FilePath());
            break;
        }
        case 5: DeleteTemplate(); break;
        default: break;
    }
}

bool frmAbout4::AddCategory(const QString& name) {
    if (!IsPlainName(name)) {
        MessageBox(QStringLiteral("类别名称不能为空，也不能含有 / 或 \\ 。"), MsgButtons::OK, MsgIcon::Exclamation,
                   QStringLiteral("提示"));
        return false;
    }
    QDir root(UserFolder::File(QStringLiteral("mycard")));
    if (root.exists(name)) {
        MessageBox(QStringLiteral("类别 ") + name + QStringLiteral(" 已经存在。"), MsgButtons::OK, MsgIcon::Exclamation,
                   QStringLiteral("提示"));
        return false;
    }
    if (!root.mkpath(name)) {
        MessageBox(QStringLiteral("无法创建类别 ") + name, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("提示"));
        return false;
    }
    Form_Load();
    const auto found = list1_->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty()) list1_->setCurrentItem(found.first());
    return true;
}

bool frmAbout4::DeleteCategory() {
    const QString folder = CategoryFolder();
    if (folder.isEmpty()) return false;
    const QString name = list1_->currentItem()->text();
    if (MessageBox(QStringLiteral("确定要删除类别 ") + name + QStringLiteral(" 及其中的全部模板吗?"), MsgButtons::YesNo,
                   MsgIcon::Question, QStringLiteral("删除类别")) != MsgResult::Yes)
        return false;
    // A category that is a link goes as a link: what it points to is no part of mycard. Anything
    // else that would reach outside mycard is refused.
    const QFileInfo info(folder);
    const bool isLink = info.isSymLink();
    if (!isLink && info.canonicalPath() != QFileInfo(UserFolder::File(QStringLiteral("mycard"))).canonicalFilePath()) {
        MessageBox(QStringLiteral("类别 ") + name + QStringLiteral(" 不在模板文件夹中，不能删除。"), MsgButtons::OK,
                   MsgIcon::Exclamation, QStringLiteral("提示"));
        return false;
    }
    if (!(isLink ? QFile::remove(folder) : QDir(folder).removeRecursively())) {
        MessageBox(QStringLiteral("无法删除类别 ") + name, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("提示"));
        return false;
    }
    designer_.TemplatePath.clear();
    Form_Load();
    return true;
}

bool frmAbout4::AddTemplate(const QString& sourceFile) {
    const QString folder = CategoryFolder();
    if (folder.isEmpty() || sourceFile.isEmpty()) return false;
    const QString target = AppFolder::Join(folder, QFileInfo(sourceFile).fileName());
    const QFileInfo existing(target);
    // The file is already this template: there is nothing to copy, and nothing may be removed.
    if (existing.exists() && existing.canonicalFilePath() == QFileInfo(sourceFile).canonicalFilePath()) return true;
    if (existing.exists() &&
        MessageBox(QStringLiteral("模板 ") + existing.fileName() + QStringLiteral(" 已经存在，要替换它吗?"), MsgButtons::YesNo,
                   MsgIcon::Question, QStringLiteral("添加模板")) != MsgResult::Yes)
        return false;
    // Copied beside the target under a temporary name and renamed over it only when whole, so a
    // copy that fails keeps the template that was there.
    QFile source(sourceFile);
    bool copied = source.open(QIODevice::ReadOnly);
    const QByteArray bytes = copied ? source.readAll() : QByteArray();
    copied = copied && source.error() == QFileDevice::NoError && WholeFile::Save(target, bytes);
    if (!copied) {
        MessageBox(QStringLiteral("无法添加模板 ") + sourceFile +
                       (existing.exists() ? QStringLiteral("，原有的模板保持不变。") : QStringLiteral("。")),
                   MsgButtons::OK, MsgIcon::Critical, QStringLiteral("提示"));
        return false;
    }
    FillTemplates();
    return true;
}

bool frmAbout4::DeleteTemplate() {
    const QListWidgetItem* item = file1_->currentItem();
    if (!item) return false;
    const QString path = AppFolder::Join(CategoryFolder(), item->text());
    if (MessageBox(QStringLiteral("确定要删除模板 ") + item->text() + QStringLiteral(" 吗?"), MsgButtons::YesNo,
                   MsgIcon::Question, QStringLiteral("删除模板")) != MsgResult::Yes)
        return false;
    if (!QFile::remove(path)) {
        MessageBox(QStringLiteral("无法删除模板 ") + item->text(), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("提示"));
        return false;
    }
    if (designer_.TemplatePath == path) designer_.TemplatePath.clear();
    previewCard_->UnloadAllElements();
    picture3_->show();
    buttons_[0]->setEnabled(false);
    FillTemplates();
    return true;
}
