#pragma once
#include <QString>
#include <vector>

#include "card/CardTypes.h"
#include "picture/GradientState.h"
#include "platform/OleColor.h"

class BalloonTooltip;

// One entry of the z-order list: the elements from back to front.
struct ZOrderEntry {
    QString Name;
    int16_t Index = 0;
};

// One member of a group selection; the same array is the element clipboard.
struct GroupMember {
    bool Marked = false;  // on the element clipboard
    GripPosition Grip = GripPosition::TopLeft;
    ElementRef Element;
    float OffsetX1 = 0, OffsetY1 = 0, OffsetX2 = 0, OffsetY2 = 0;
};

// The scratch values of one mouse gesture on the card: where it started, where the pointer
// held the element, whether a button is down and a drag or a creation is under way.
struct GestureState {
    float AnchorX = 0, AnchorY = 0;
    float GrabOffsetX = 0, GrabOffsetY = 0, GrabOffsetX2 = 0, GrabOffsetY2 = 0;
    float HoverX = 0, HoverY = 0;
    bool MouseIsDown = false;
    bool DragStarted = false;
    bool CreatingElement = false;
};

// The designer's module-wide state, with the names the rest of the program uses.
// Several windows and commands read and write it; it is one object, not a scatter of globals.
struct DesignerState {
    // Program identity, set at start-up before the designer loads.
    QString AppTitle;
    QString SettingsAppName = QStringLiteral("tormel");
    bool UpdateBusy = false;
    bool ToolTipShown = false;  // one balloon per visit until the pointer crosses a background
    BalloonTooltip* SharedToolTip = nullptr;  // the program's one balloon tooltip, made at start-up

    // Selection.
    ElementRef SelectedElement;
    bool SingleSelected = false;
    bool GroupSelected = false;
    std::vector<GroupMember> GroupSelection = std::vector<GroupMember>(1);
    int16_t GroupLastIndex = -1;
    bool ClipboardFilled = false;
    bool ClipboardSpare = false;

    // Editing.
    int16_t CurrentSide = 0;
    ElementKind CurrentKind = ElementKind::None;
    EditState CurrentEditState = EditState::Idle;
    EditState PreviousEditState = EditState::Idle;
    EditState ToolEditState = EditState::Idle;
    GripPosition ActiveGrip = GripPosition::TopLeft;
    bool OverElement = false, OverElementEdge = false;
    ElementRef ScanControl;
    GestureState Gesture;  // the mouse gesture in progress
    bool NewSymbolField = false, NewPicture = false, NewColorBlock = false;
    float SelectionLeft = 0, SelectionRight = 0, SelectionTop = 0, SelectionBottom = 0;
    ElementKind ChosenTool = ElementKind::None;  // the tool palette's pressed button
    float SnapGrid = 0;                          // nothing sets the grid: the step stays one twip
    bool SnapToGrid = false;
    // The Edit menu's BringFront and SendBack items, as the last element menu left them.
    bool ZOrderItemsVisible = true, ZOrderItemsEnabled = false;

    // Zoom.
    bool Zoomed = false;
    bool AtOriginalSize = true;
    float ZoomFactor = 1;
    // The card size applied by the last OK of the card size dialog, twips as displayed.
    float AppliedCardWidth = 0, AppliedCardHeight = 0;

    // Element defaults.
    OleColor DefaultBorderColor = 0;
    int16_t DefaultBorderWidth = 1;
    int16_t DefaultLineStyle = 0;
    int16_t DefaultFillStyle = 1;
    int16_t DefaultShapeBackStyle = 1;
    OleColor DefaultBackColor = 0x00FFFFFF;
    OleColor DefaultForeColor = 0;
    QString DefaultFontName = QStringLiteral("宋体");
    int16_t DefaultFontSize = 9;
    bool DefaultFontBold = false, DefaultFontItalic = false, DefaultFontUnderline = false;
    int16_t DefaultAlignment = 0;
    int16_t DefaultLabelBackStyle = 0;
    int16_t DefaultLabelBorderStyle = 0;
    bool DefaultAutoSize = false;
    int16_t DefaultShapeKind = 0;

    // Document.
    bool DocumentSaved = true;
    QString CurrentFilePath = QStringLiteral("新建名片");
    QString TemplatePath;

    // Pictures and backgrounds.
    GradientState Gradient;  // the colour and background panels' two-colour gradient
    bool EditingBackground = false;
    bool BackgroundPickMode = false;

    // The category the feedback window opens with: 0 suggestion, 1 error report, 2 question.
    int16_t PresetFeedbackKind = 0;
};
