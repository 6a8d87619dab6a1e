// Every property of every kind through each road it travels: a card file, an undo snapshot put
// back for each action, an Added step brought back by redo, a paste. Each case lists, in the
// test's own words, the properties that survive; every other property must stay as the road
// found it. A property dropped from (or added to) a road fails here.
#include <functional>
#include <map>
#include <set>

#include "DocumentFixture.h"

namespace {

using K = ElementKind;

// One property of an element: how to give it a value of its own and how to show it.
struct Prop {
    const char* name;
    std::function<void(Element&, int)> set;  // the value's seed: different seeds, different values
    std::function<QString(const Element&)> show;
};

QString N(double v) { return QString::number(v, 'g', 9); }

QImage PictureOf(int seed) {
    QImage img(4 + seed % 3, 3, QImage::Format_RGB32);
    img.fill(qRgb(10 * seed % 256, 40, 200));
    return img;
}

const std::vector<Prop>& Props() {
    static const std::vector<Prop> props = {
        {"Left", [](Element& e, int s) { e.Left = 100.5f + s; }, [](const Element& e) { return N(e.Left); }},
        {"Top", [](Element& e, int s) { e.Top = 200.25f + s; }, [](const Element& e) { return N(e.Top); }},
        {"Width", [](Element& e, int s) { e.Width = 300.75f + s; }, [](const Element& e) { return N(e.Width); }},
        {"Height", [](Element& e, int s) { e.Height = 400.5f + s; }, [](const Element& e) { return N(e.Height); }},
        {"X1", [](Element& e, int s) { e.X1 = 11.5f + s; }, [](const Element& e) { return N(e.X1); }},
        {"Y1", [](Element& e, int s) { e.Y1 = 22.5f + s; }, [](const Element& e) { return N(e.Y1); }},
        {"X2", [](Element& e, int s) { e.X2 = 33.5f + s; }, [](const Element& e) { return N(e.X2); }},
        {"Y2", [](Element& e, int s) { e.Y2 = 44.5f + s; }, [](const Element& e) { return N(e.Y2); }},
        {"BorderWidth", [](Element& e, int s) { e.BorderWidth = int16_t(2 + s); },
         [](const Element& e) { return N(e.BorderWidth); }},
        {"BorderStyle", [](Element& e, int s) { e.BorderStyle = 2 + s % 3; },
         [](const Element& e) { return N(e.BorderStyle); }},
        {"BorderColor", [](Element& e, int s) { e.BorderColor = OleColor(0x00102030 + s); },
         [](const Element& e) { return N(e.BorderColor); }},
        {"BackStyle", [](Element& e, int s) { e.BackStyle = int16_t(s % 2 ? 1 : 0); },
         [](const Element& e) { return N(e.BackStyle); }},
        {"BackColor", [](Element& e, int s) { e.BackColor = OleColor(0x00405060 + s); },
         [](const Element& e) { return N(e.BackColor); }},
        {"ForeColor", [](Element& e, int s) { e.ForeColor = OleColor(0x00708090 + s); },
         [](const Element& e) { return N(e.ForeColor); }},
        {"FillStyle", [](Element& e, int s) { e.FillStyle = int16_t(3 + s % 4); },
         [](const Element& e) { return N(e.FillStyle); }},
        {"Shape", [](Element& e, int s) { e.Shape = int16_t(1 + s % 5); }, [](const Element& e) { return N(e.Shape); }},
        {"FontName", [](Element& e, int s) { e.FontName = s % 2 ? QStringLiteral("黑体") : QStringLiteral("楷体"); },
         [](const Element& e) { return e.FontName; }},
        {"FontSize", [](Element& e, int s) { e.FontSize = 12.5f + s; }, [](const Element& e) { return N(e.FontSize); }},
        {"FontBold", [](Element& e, int s) { e.FontBold = s % 2; }, [](const Element& e) { return N(e.FontBold); }},
        {"FontItalic", [](Element& e, int s) { e.FontItalic = s % 2; }, [](const Element& e) { return N(e.FontItalic); }},
        {"FontUnderline", [](Element& e, int s) { e.FontUnderline = s % 2; },
         [](const Element& e) { return N(e.FontUnderline); }},
        {"Alignment", [](Element& e, int s) { e.Alignment = 1 + s % 2; }, [](const Element& e) { return N(e.Alignment); }},
        {"Caption", [](Element& e, int s) { e.Caption = QStringLiteral("名片%1").arg(s); },
         [](const Element& e) { return e.Caption; }},
        {"DataField", [](Element& e, int s) { e.DataField = QStringLiteral("field%1").arg(s); },
         [](const Element& e) { return e.DataField; }},
        {"LinkTimeout", [](Element& e, int s) { e.LinkTimeout = int16_t(50 + s); },
         [](const Element& e) { return N(e.LinkTimeout); }},
        {"Picture", [](Element& e, int s) { e.Picture = PictureOf(s); },
         [](const Element& e) { return N(e.Picture.width()) + "x" + N(e.Picture.height()) + ":" + N(e.Picture.pixel(0, 0)); }},
    };
    return props;
}

// Gives every property the values of `seed`.
void Fill(Element& e, int seed) {
    for (const Prop& p : Props()) p.set(e, seed);
}

std::map<QString, QString> Shown(const Element& e) {
    std::map<QString, QString> out;
    for (const Prop& p : Props()) out[QString::fromLatin1(p.name)] = p.show(e);
    return out;
}

using Names = std::set<QString>;

// `after` has `kept` from `source`, `exempt` as it likes, and the rest from `untouched`.
void ExpectRoad(const Element& after, const std::map<QString, QString>& source,
                const std::map<QString, QString>& untouched, const Names& kept, const Names& exempt = {}) {
    const auto got = Shown(after);
    for (const auto& [name, value] : got) {
        if (exempt.count(name)) continue;
        SCOPED_TRACE(name.toStdString());
        if (kept.count(name))
            EXPECT_EQ(value, source.at(name)) << "should travel";
        else
            EXPECT_EQ(value, untouched.at(name)) << "should stay";
    }
}

const Names kBox{"Left", "Top", "Width", "Height"};
const Names kEnds{"X1", "Y1", "X2", "Y2"};
const Names kOutline{"BorderWidth", "BorderStyle", "BorderColor"};
const Names kFont{"FontName", "FontSize", "FontBold", "FontItalic", "FontUnderline"};

Names Join(std::initializer_list<Names> parts) {
    Names out;
    for (const Names& p : parts) out.insert(p.begin(), p.end());
    return out;
}

class ElementRoads : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc.Undo.InstallInto(hooks);
    }
    void SelectAlone(Element* e) {
        S.SelectedElement = e->Ref();
        S.SingleSelected = true;
        S.GroupSelected = false;
    }
};

}  // namespace

TEST_F(ElementRoads, CardFileKeepsEachKindsOwnFields) {
    struct Case { K kind; Names kept; Names exempt; };
    const Case kCases[] = {
        // A label's size follows its text when it is read.
        {K::TextLabel, Join({{"Left", "Top", "BackStyle", "BackColor", "ForeColor", "BorderStyle", "Alignment", "Caption"},
                             kFont}), {"Width", "Height", "LinkTimeout"}},
        {K::SymbolField, Join({{"Left", "Top", "BackStyle", "BackColor", "ForeColor", "BorderStyle", "Alignment", "Caption"},
                               kFont}), {"Width", "Height", "LinkTimeout"}},
        {K::Line, Join({kEnds, kOutline}), {}},
        {K::Shape, Join({kBox, kOutline, {"FillStyle", "BackColor", "BackStyle", "Shape"}}), {}},
        {K::Picture, Join({kBox, {"Picture"}}), {}},
        {K::ColorBlock, Join({kBox, {"BackColor"}}), {"LinkTimeout"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(ArrayName(c.kind).toStdString());
        DesignerState writerState;
        CardHooks writerHooks;
        CardSurface writer{writerState, writerHooks};
        CardDocument writerDoc{writerState, writer};
        Element* e = writer.LoadNext(c.kind);
        ASSERT_NE(e, nullptr);
        Fill(*e, 1);
        e->Tag = QStringLiteral("0");
        e->Visible = true;
        writerState.SelectedElement = e->Ref();
        writer.AddToZOrderList();
        const auto source = Shown(*e);
        const QString path = env.tempPath(QStringLiteral("roads.jvk"));
        writerState.CurrentFilePath = path;
        writerState.DocumentSaved = false;
        ASSERT_TRUE(writerDoc.SaveCardFile(false));

        ASSERT_TRUE(doc.ReadCardFile(path));
        const std::vector<Element*> read = card.Array(c.kind).Loaded();
        ASSERT_EQ(read.size(), 1u);
        const auto untouched = Shown(card.Array(c.kind).Template());
        ExpectRoad(*read[0], source, untouched, c.kept, c.exempt);
        if (IsLabelBased(c.kind)) EXPECT_EQ(read[0]->LinkTimeout, int16_t(c.kind));
    }
}

TEST_F(ElementRoads, CardFileUnzoomsLengthsAndFontSizes) {
    S.Zoomed = true;
    S.ZoomFactor = 1.5f;
    Element* line = Make(K::Line);
    line->X1 = 150, line->Y1 = 300, line->X2 = 600, line->Y2 = 900;
    Element* label = Make(K::TextLabel);
    label->Left = 300, label->Top = 450, label->FontSize = 15;
    doc.BuildCardRecord();
    ASSERT_EQ(doc.CurrentCard.Elements.size(), 3u);
    const ElementRecord& l = doc.CurrentCard.Elements[1];
    EXPECT_EQ(std::vector<float>({l.X1, l.Y1, l.X2, l.Y2}), std::vector<float>({100, 200, 400, 600}));
    const ElementRecord& t = doc.CurrentCard.Elements[2];
    EXPECT_EQ(std::vector<float>({t.Left, t.Top, t.FontSize}), std::vector<float>({200, 300, 10}));
}

TEST_F(ElementRoads, UndoPutsBackWhatEachActionTook) {
    struct Case { K kind; UndoAction action; Names restored; };
    const Names labelChanged = Join({kBox, kFont, {"Caption", "BackStyle", "BackColor", "ForeColor"}});
    const Case kCases[] = {
        {K::Line, UndoAction::Moved, kEnds},
        {K::Line, UndoAction::Resized, kEnds},
        {K::Line, UndoAction::Changed, Join({kEnds, kOutline})},
        {K::Shape, UndoAction::Moved, {"Left", "Top"}},
        {K::Shape, UndoAction::Resized, kBox},
        {K::Shape, UndoAction::Changed, Join({kBox, kOutline, {"BackStyle", "BackColor", "Shape"}})},
        {K::Picture, UndoAction::Moved, {"Left", "Top"}},
        {K::Picture, UndoAction::Resized, kBox},
        {K::Picture, UndoAction::Changed, kBox},
        {K::TextLabel, UndoAction::Moved, {"Left", "Top"}},
        {K::TextLabel, UndoAction::Resized, kBox},
        {K::TextLabel, UndoAction::Changed, labelChanged},
        {K::SymbolField, UndoAction::Changed, labelChanged},
        {K::ColorBlock, UndoAction::Resized, kBox},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << ArrayName(c.kind).toStdString() << " action " << int(c.action));
        card.UnloadAllElements();
        doc.Undo.ClearUndoHistory();
        Element* e = Make(c.kind);
        Fill(*e, 1);
        const auto before = Shown(*e);
        SelectAlone(e);
        CardHooks::Call(hooks.RecordUndoStep, UndoKind::Elements, c.action);
        Fill(*e, 2);
        const auto edited = Shown(*e);
        SelectAlone(e);
        doc.Undo.mnuUndo_Click();
        ExpectRoad(*e, before, edited, c.restored);
    }
}

TEST_F(ElementRoads, UndoOfAChangedColourBlockKeepsItSolid) {
    Element* e = Make(K::ColorBlock);
    Fill(*e, 2);  // transparent
    const auto before = Shown(*e);
    SelectAlone(e);
    CardHooks::Call(hooks.RecordUndoStep, UndoKind::Elements, UndoAction::Changed);
    Fill(*e, 1);
    const auto edited = Shown(*e);
    SelectAlone(e);
    doc.Undo.mnuUndo_Click();
    ExpectRoad(*e, before, edited, Join({kBox, kFont, {"Caption", "BackColor", "ForeColor"}}), {"BackStyle"});
    EXPECT_EQ(e->BackStyle, 1);
}

TEST_F(ElementRoads, RedoOfAnAddedStepBringsBackTheSnapshot) {
    struct Case { K kind; Names recreated; };
    const Names labels = Join({kBox, kFont, {"BorderStyle", "BackStyle", "BackColor", "ForeColor", "Alignment", "Caption",
                                             "DataField", "LinkTimeout"}});
    const Case kCases[] = {
        {K::Line, Join({kEnds, kOutline})},
        {K::Shape, Join({kBox, kOutline, {"BackColor", "BackStyle", "Shape"}})},
        {K::Picture, kBox},
        {K::TextLabel, labels},
        {K::SymbolField, labels},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(ArrayName(c.kind).toStdString());
        card.UnloadAllElements();
        doc.Undo.ClearUndoHistory();
        for (K k : {K::Line, K::Shape, K::Picture, K::TextLabel, K::SymbolField, K::ColorBlock}) card.CounterOf(k) = 0;
        Element* e = Make(c.kind);
        Fill(*e, 1);
        if (IsLabelBased(c.kind)) e->LinkTimeout = int16_t(c.kind);
        const auto source = Shown(*e);
        SelectAlone(e);
        CardHooks::Call(hooks.RecordUndoStep, UndoKind::Elements, UndoAction::Added);
        doc.Undo.mnuUndo_Click();
        ASSERT_TRUE(card.Array(c.kind).Loaded().empty());
        doc.Undo.mnuRedo_Click();
        const std::vector<Element*> back = card.Array(c.kind).Loaded();
        ASSERT_EQ(back.size(), 1u);
        EXPECT_TRUE(back[0]->Visible);
        EXPECT_EQ(back[0]->Tag, QStringLiteral("0"));
        ExpectRoad(*back[0], source, Shown(card.Array(c.kind).Template()), c.recreated);
    }
}

TEST_F(ElementRoads, PasteCopiesEachKindsOwnFields) {
    struct Case { K kind; Names copied; };
    const Names labels = Join({kFont, {"Width", "Height", "Alignment", "BorderStyle", "BackColor", "ForeColor", "Caption"}});
    const Case kCases[] = {
        {K::Line, kOutline},
        {K::Shape, {"Width", "Height", "BorderWidth", "BorderColor", "BackStyle", "BackColor", "Shape"}},
        {K::Picture, {"Width", "Height", "BorderStyle", "Picture"}},
        {K::TextLabel, labels},
        {K::ColorBlock, labels},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(ArrayName(c.kind).toStdString());
        card.UnloadAllElements();
        Element* e = Make(c.kind);
        Fill(*e, 1);
        const auto source = Shown(*e);
        SelectAlone(e);
        card.CopyObj_Click();
        card.PasteObj_Click();
        const std::vector<Element*> all = card.Array(c.kind).Loaded();
        ASSERT_EQ(all.size(), 2u);
        // The paste puts the copy at its own place and gives it its kind.
        ExpectRoad(*all[1], source, Shown(card.Array(c.kind).Template()), c.copied,
                   Join({kEnds, {"Left", "Top", "LinkTimeout"}}));
    }
}
