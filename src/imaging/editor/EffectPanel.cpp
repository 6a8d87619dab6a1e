#include "imaging/editor/EffectPanel.h"

#include "controls/ProgramButton.h"
#include "controls/ProgramWindow.h"
#include "controls/ShapedButton.h"
#include "platform/OleColor.h"

EffectPanel::EffectPanel(ImageState& state, const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent), Session(state) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FillBackground(this, DialogBackColor);
    Session.hooks.SetPreviewEnabled = [this](bool on) { commandButtons_[0]->setEnabled(on); };
    Session.hooks.SetApplyEnabled = [this](bool on) { commandButtons_[2]->setEnabled(on); };
    Session.hooks.HidePanel = [this] { hide(); };
}

void EffectPanel::MakeButtons(const std::array<int, 3>& lefts, int top, QSize size, bool previewEnabled) {
    struct Button { int index; const char* caption; const char* tip; };
    const Button buttons[3] = {{0, "显 示(&D)  ", "显示"}, {2, "应 用(&Y)    ", "应用"}, {1, "取 消(&C)    ", "关闭"}};
    for (int i = 0; i < 3; ++i) {
        const Button& b = buttons[i];
        ShapedButton* button = MakeProgramButtonPx(this, b.index, QString::fromUtf8(b.caption),
                                                  QString::fromUtf8(b.tip), QRect(QPoint(lefts[size_t(i)], top), size));
        button->setEnabled(b.index == 1 || (b.index == 0 && previewEnabled));
        connect(button, &ShapedButton::Click, this, [this](int index) { CommandButton_Click(index); });
        commandButtons_[size_t(b.index)] = button;
    }
}

void EffectPanel::ShowModal() {
    Form_Activate();
    exec();
}

void EffectPanel::CommandButton_Click(int index) {
    switch (index) {
        case 0: PreviewEffect(); break;
        case 1: CancelEffect(); break;
        case 2: ApplyEffect(); break;
        default: break;
    }
}

void EffectPanel::reject() { CancelEffect(); }
