#include "templates/TemplateChooser.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScopedValueRollback>

#include "card/widgets/CardView.h"
#include "controls/ProgramButton.h"
#include "controls/CommonDialogs.h"
#include "controls/ProgramWindow.h"
#include "document/CardDocument.h"
#include "document/CardFileCodec.h"
#include "controls/ShapedButton.h"
#include "platform/AppFolder.h"
#include "platform/UserFolder.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/OleColor.h"
#include "platform/WholeFile.h"
#include "platform/Units.h"

namespace {
QAbstractButton* MakeButton(TemplateChooser* owner, int index, const QString& caption, const QString& tip, QRect px) {
    ShapedButton* b = MakeProgramButtonPx(owner, index, caption, tip, px);
    QObject::connect(b, &ShapedButton::Click, owner, [owner](int i) { owner->CommandButton_Click(i); });
    return b;
}

bool IsPlainName(const QString& name) {
    // A category is one folder inside mycard: no separators, no climbing out.
    return !name.trimmed().isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
}
}  // namespace

TemplateChooser::TemplateChooser(DesignerState& designer, QWidget* parent)
    : QDialog(parent), designer_(designer), previewCard_(std::make_unique<CardSurface>(previewState_, previewHooks_)) {
    setObjectName(QStringLiteral("frmAbout4"));
    setWindowTitle(QStringLiteral("模板选择"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFixedSize(640, 440);
    FillBackground(this, DialogBackColor);

    auto* catLabel = new QLabel(QStringLiteral("模板类别:"), this);
    catLabel->setGeometry(10, 8, 120, 18);
    categoryList_ = new QListWidget(this);
    categoryList_->setObjectName(QStringLiteral("List1"));
    categoryList_->setAccessibleName(QStringLiteral("模板类别"));
    categoryList_->setGeometry(10, 28, 120, 330);
    auto* fileLabel = new QLabel(QStringLiteral("模板:"), this);
    fileLabel->setGeometry(138, 8, 120, 18);
    templateList_ = new QListWidget(this);
    templateList_->setObjectName(QStringLiteral("File1"));
    templateList_->setAccessibleName(QStringLiteral("模板"));
    templateList_->setGeometry(138, 28, 130, 330);

    auto* frame = new QGroupBox(QStringLiteral("预览:"), this);
    frame->setGeometry(276, 4, 356, 368);
    cardPreview_ = new CardView(*previewCard_, frame);
    cardPreview_->setObjectName(QStringLiteral("Picture1"));
    cardPreview_->setFocusPolicy(Qt::NoFocus);
    cardPreview_->setAttribute(Qt::WA_TransparentForMouseEvents);  // a picture for the eye only
    cardPreview_->move(8, 20);
    previewHooks_.Repaint = [this] { cardPreview_->update(); };
    previewHint_ = new QLabel(QStringLiteral("请在左侧选择一个模板"), frame);
    previewHint_->setObjectName(QStringLiteral("Picture3"));
    previewHint_->setAlignment(Qt::AlignCenter);
    previewHint_->setAutoFillBackground(true);
    previewHint_->setGeometry(QRect(QPoint(8, 20), Units::PixelSizeOf(5103, 3162)));
    previewHint_->raise();

    buttons_[0] = MakeButton(this, 0, QStringLiteral("打开模版(&Y)    "), QStringLiteral("打开该模版"), QRect(400, 402, 110, 26));
    buttons_[1] = MakeButton(this, 1, QStringLiteral("空白名片(&N)    "), QStringLiteral("新建空白名片"), QRect(520, 402, 110, 26));
    buttons_[2] = MakeButton(this, 2, PaddedCaption(QStringLiteral("添加类别")), QStringLiteral("新建一个模板类别"), QRect(10, 366, 58, 24));
    buttons_[3] = MakeButton(this, 3, PaddedCaption(QStringLiteral("删除类别")), QStringLiteral("删除选中的模板类别"), QRect(72, 366, 58, 24));
    buttons_[4] = MakeButton(this, 4, PaddedCaption(QStringLiteral("添加模板")), QStringLiteral("把一个名片文件加入当前类别"), QRect(138, 366, 63, 24));
    buttons_[5] = MakeButton(this, 5, PaddedCaption(QStringLiteral("删除模板")), QStringLiteral("删除选中的模板"), QRect(205, 366, 63, 24));
    buttons_[0]->setEnabled(false);
    connect(categoryList_, &QListWidget::currentRowChanged, this, [this] { categoryList_Click(); });
    // The arrow keys move the current template as a click does, so the keyboard previews it too.
    connect(templateList_, &QListWidget::currentRowChanged, this, [this] { templateList_Click(); });
    connect(templateList_, &QListWidget::itemClicked, this, [this] { templateList_Click(); });
    templateList_->installEventFilter(this);
    connect(templateList_, &QListWidget::itemDoubleClicked, this, [this] {
        if (buttons_[0]->isEnabled()) CommandButton_Click(0);
    });
    Form_Load();
}

TemplateChooser::~TemplateChooser() = default;

bool TemplateChooser::eventFilter(QObject* watched, QEvent* event) {
    // Return on a previewed template opens it, as a double click does.
    if (watched == templateList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && buttons_[0]->isEnabled()) {
            CommandButton_Click(0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TemplateChooser::CategoryFolder() const {
    const QListWidgetItem* item = categoryList_->currentItem();
    if (!item) return {};
    return AppFolder::Join(UserFolder::File(QStringLiteral("mycard")), item->text());
}

void TemplateChooser::Form_Load() {
    categoryList_->clear();
    QDir root(UserFolder::File(QStringLiteral("mycard")));
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) categoryList_->addItem(name);
    if (categoryList_->count() > 0) categoryList_->setCurrentRow(0);
}

void TemplateChooser::categoryList_Click() { FillTemplates(); }

void TemplateChooser::FillTemplates() {
    templateList_->clear();
    const QString folder = CategoryFolder();
    if (folder.isEmpty()) return;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*jvk")}, QDir::Files, QDir::Name))
        templateList_->addItem(name);
}

void TemplateChooser::templateList_Click() {
    const QListWidgetItem* item = templateList_->currentItem();
    if (!item) return;
    const QString path = AppFolder::Join(CategoryFolder(), item->text());
    if (path == designer_.TemplatePath) return;
    designer_.TemplatePath = path;
    PreviewTemplate();
}

void TemplateChooser::PreviewTemplate() {
    // A preview already being built is never interleaved with a second one. The guard is on the
    // routine, which the template list's click calls directly, so a signal blocker could not
    // stand in for it; the rollback clears it on every way out.
    if (previewing_) return;
    const QScopedValueRollback building(previewing_, true);
    previewHint_->show();
    previewHint_->raise();
    if (!QFileInfo(designer_.TemplatePath).isFile()) {
        buttons_[0]->setEnabled(false);
        return;
    }
    previewCard_->UnloadAllElements();
    previewCard_->ClearBackground(BackgroundChange::Load);
    previewState_ = DesignerState{};
    // The designer's own reader, into the chooser's own card at zoom 1.
    QString why;
    const std::optional<CardFileCodec::CheckedCard> checked = ReadCheckedCardFile(designer_.TemplatePath, &why);
    if (checked) ApplyCheckedCard(*previewCard_, *checked);
    const bool read = checked.has_value();
    cardPreview_->SyncSize();
    // Landscape and portrait cards both sit in the middle of the preview frame.
    const QWidget* frame = cardPreview_->parentWidget();
    cardPreview_->move((frame->width() - cardPreview_->width()) / 2, 20 + (frame->height() - 24 - cardPreview_->height()) / 2);
    previewHint_->setGeometry(cardPreview_->geometry());
    buttons_[0]->setEnabled(true);
    if (read) previewHint_->hide();
    else previewHint_->setText(QStringLiteral("无法预览该模板"));
}

void TemplateChooser::CommandButton_Click(int index) {
    switch (index) {
        case 0:
        case 1: {
            // Off the screen while the designer rebuilds the card behind it.
            if (QScreen* s = QGuiApplication::primaryScreen()) move(-s->geometry().width(), y());
            if (index == 0) {
                if (OpenChosenTemplate) OpenChosenTemplate();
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
            CommonDialogs dialog;
            dialog.hwnd = this;
            dialog.setFilter(QStringLiteral("名片文件 (*.jvk)|*.jvk"));
            dialog.InitDir = UserFolder::File(QStringLiteral("mycard"));
            dialog.DialogTitle = QStringLiteral("添加模板");
            dialog.Flags = CommonDialogs::StandardFileFlags;
            if (dialog.ShowOpen()) AddTemplate(dialog.FilePath());
            break;
        }
        case 5: DeleteTemplate(); break;
        default: break;
    }
}

bool TemplateChooser::AddCategory(const QString& name) {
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
    const auto found = categoryList_->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty()) categoryList_->setCurrentItem(found.first());
    return true;
}

bool TemplateChooser::DeleteCategory() {
    const QString folder = CategoryFolder();
    if (folder.isEmpty()) return false;
    const QString name = categoryList_->currentItem()->text();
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

bool TemplateChooser::AddTemplate(const QString& sourceFile) {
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

bool TemplateChooser::DeleteTemplate() {
    const QListWidgetItem* item = templateList_->currentItem();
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
    previewHint_->show();
    buttons_[0]->setEnabled(false);
    FillTemplates();
    return true;
}
