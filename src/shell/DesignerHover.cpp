#include "shell/DesignerHover.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QPainter>
#include <QRegularExpression>
#include <iterator>
#include <vector>

#include "card/DesignerState.h"
#include "controls/ShapedButton.h"
#include "shell/HoverHelp.h"
#include "shell/DesignerWindow.h"

namespace {

// What the status line and the balloon show for a control, found by its object name.
enum class Source { ToolTip, FixedA, FixedB, Palette };
struct HoverRow {
    const char* pattern;  // object name, a regular expression for control arrays
    Source source;
    bool status;          // the status line takes the text
    bool balloon;
    int icon;             // 0 none, a system icon number, or -1 for the InformationIcon icon, -2 the control's own picture
};

const HoverRow kRows[] = {
    {R"(cool\(\d+\))", Source::ToolTip, true, true, -2},
    {R"(Check[123])", Source::ToolTip, false, true, 2},
    {R"(Check4)", Source::ToolTip, true, false, 0},
    {R"(optAction\(\d+\))", Source::FixedA, true, true, -2},
    {R"(Option[234]\(\d+\))", Source::ToolTip, true, true, -1},
    {R"(Picture3\(\d+\))", Source::ToolTip, true, true, -1},
    {R"(Picture4\(1\))", Source::FixedB, true, true, -1},
    {R"(File1)", Source::ToolTip, true, true, -1},
    {R"(ShapeColor\(\d+\))", Source::ToolTip, true, false, 0},
    {R"(Text1)", Source::ToolTip, true, false, 0},
    {R"(ColorPicker\(\d+\))", Source::Palette, true, true, -1},
    {R"(Image[12]\(\d+\))", Source::ToolTip, true, false, 0},
};

const char* kFixedAStatus =
    "单击左侧对应部件后，移动鼠标指针到名片编辑区，在适当位置按下拉动，即可添加一对应元素到名片中。然后可在右侧面板中进行各种设置。";
const char* kFixedABalloon =
    "单击左侧对应部件后，移动鼠标指针到名片编辑\r\n区，在适当位置按下拉动，即可添加一对应元素\r\n到名片中。然后可在右侧面板中进行各种设置。";
const char* kFixedBStatus = "确定标志图的某一颜色为名片背景色(用鼠标点击当前标志图颜色即可.";
const char* kPaletteBalloon = "选色板,点击鼠标可快速选取应用,\r\n点击右侧双箭头图标可更换色板。";
const char* kFixedBBalloon = "确定标志图的某一颜色为名片背景色(用\r\n鼠标点击当前标志图颜色即可.)";

// The 48 x 48 icon several balloons take.
QPixmap InformationIcon() {
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2E, 0x6C, 0xC8));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, 44, 44));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 21), QPointF(24, 36));
    p.drawPoint(QPointF(24, 13));
    return pm;
}

}  // namespace

HoverHelp* AttachDesignerHover(DesignerWindow& w) {
    auto* help = new HoverHelp(w.S, [&w](const QString& t) { CardHooks::Call(w.Hooks.SetStatusText, t); }, &w);
    help->setObjectName(QStringLiteral("DesignerHover"));
    AttachDesignerHoverTo(*help, w.findChildren<QWidget*>());
    for (QWidget* background : {w.Toolbar(), w.PartsBox()}) help->AttachBackground(background);
    for (int i = 0; i < PropertyPanelCount; ++i) help->AttachBackground(w.Panel(PropertyPanel(i)));
    return help;
}

void AttachDesignerHoverTo(HoverHelp& help, const QList<QWidget*>& controls) {
    const QPixmap info = InformationIcon();
    // Compiled once for the whole window: the window has a few thousand named controls, and most
    // names fail a pattern's literal start, which is tried before the expression.
    struct Pattern {
        QString start;
        QRegularExpression whole;
    };
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> out;
        for (const HoverRow& row : kRows) {
            const QString pattern = QLatin1String(row.pattern);
            const qsizetype literal = pattern.indexOf(QRegularExpression(QStringLiteral(R"([\\[(])")));
            out.push_back({pattern.left(literal), QRegularExpression(QRegularExpression::anchoredPattern(pattern))});
        }
        return out;
    }();
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        if (name.isEmpty()) continue;
        for (size_t r = 0; r < std::size(kRows); ++r) {
            const HoverRow& row = kRows[r];
            if (!name.startsWith(patterns[r].start) || !patterns[r].whole.match(name).hasMatch()) continue;
            HoverText t;
            switch (row.source) {
                case Source::ToolTip: t.status = t.balloon = control->toolTip(); break;
                case Source::FixedA:
                    t.status = QString::fromUtf8(kFixedAStatus);
                    t.balloon = QString::fromUtf8(kFixedABalloon);
                    break;
                case Source::Palette:
                    // The palettes carry no tooltip of their own: the status line is cleared.
                    t.status = control->toolTip();
                    t.balloon = QString::fromUtf8(kPaletteBalloon);
                    break;
                case Source::FixedB:
                    t.status = QString::fromUtf8(kFixedBStatus);
                    t.balloon = QString::fromUtf8(kFixedBBalloon);
                    break;
            }
            t.setsStatus = row.status;
            // A command button arms the balloon even without a text (the row backdrops, the
            // parts-box title), so the next button of the visit gets none of its own.
            const auto* command = qobject_cast<ShapedButton*>(control);
            t.hasBalloon = row.balloon && (command || !t.balloon.isEmpty());
            if (row.icon > 0) t.icon = row.icon;
            else if (row.icon == -1) t.iconPicture = info;
            else if (row.icon == -2) {
                // A button without a picture takes the information icon.
                const auto* b = qobject_cast<QAbstractButton*>(control);
                if (command && !command->Picture().isNull()) t.iconPicture = QPixmap::fromImage(command->Picture().image);
                else t.iconPicture = b && !b->icon().isNull() ? b->icon().pixmap(16, 16) : info;
            }
            help.Attach(control, t);
            // A text box's pointer moves reach its viewport, not the box itself.
            if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) help.Attach(area->viewport(), t);
            break;
        }
    }
}
