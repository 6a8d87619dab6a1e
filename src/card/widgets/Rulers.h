#pragma once
#include <QWidget>
#include <vector>

// One tick of a millimetre ruler, in millimetres from the ruler's start.
struct RulerTick {
    double position = 0;   // along the ruler
    double length = 0;     // across it
    bool centimetre = false;
    int number = 0;        // the centimetre's number, for a centimetre tick
};

// The ticks of a ruler `lengthMm` long whose card zero lies at `zeroMm`, Z ruler millimetres
// to a card millimetre: every card millimetre a tick Z long, every fifth 2 × Z, every tenth
// a 4 mm centimetre tick with its number.
std::vector<RulerTick> RulerTicks(double lengthMm, float Z, double zeroMm);

// A millimetre ruler beside the card (Picture1(13) across the top, Picture1(14) down the
// side), with the pointer marker (Label6) and the drag marker (Label5).
class RulerWidget : public QWidget {
    Q_OBJECT
public:
    RulerWidget(Qt::Orientation orientation, QWidget* parent = nullptr);

    static constexpr double HorizontalZeroMm = 9;
    static constexpr double VerticalZeroMm = 5;
    double ZeroMm() const { return orientation_ == Qt::Horizontal ? HorizontalZeroMm : VerticalZeroMm; }

    // Draws the scale anew at Z ruler millimetres to a card millimetre; kept until the next call.
    void DrawRulers(float Z);
    float Scale() const { return z_; }

    // The markers' leading edge, in millimetres along the ruler.
    void SetPointerMarker(double mm, bool visible = true);
    void SetDragMarker(double mm, bool visible = true);
    void HidePointerMarker() { pointerVisible_ = false; update(); }
    void HideDragMarker() { dragVisible_ = false; update(); }
    bool PointerMarkerVisible() const { return pointerVisible_; }
    double PointerMarkerMm() const { return pointerMm_; }
    bool DragMarkerVisible() const { return dragVisible_; }
    double DragMarkerMm() const { return dragMm_; }

    // The ruler's length along its axis, in millimetres.
    double LengthMm() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::Orientation orientation_;
    float z_ = 1;
    bool drawn_ = false;
    double pointerMm_ = 0, dragMm_ = 0;
    bool pointerVisible_ = true, dragVisible_ = false;
};
