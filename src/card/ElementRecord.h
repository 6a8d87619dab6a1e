#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/OleColor.h"

// One element of a card file, and the body of every undo snapshot. Field order is the
// order of the bytes in a card file; every kind carries every field.
struct ElementRecord {
    QString Name;           // undo snapshots only: the element's array name
    int32_t Index = 0;      // undo snapshots only: its index in that array
    int16_t Kind = 0;       // ElementKind
    int16_t Side = 0;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    float Left = 0, Top = 0, Width = 0, Height = 0;
    int16_t BorderWidth = 0;
    int32_t BorderStyle = 0;
    OleColor BorderColor = 0;
    int16_t BackStyle = 0;
    OleColor BackColor = 0;
    OleColor ForeColor = 0;
    QString FontName;
    float FontSize = 0;
    bool FontBold = false, FontItalic = false, FontUnderline = false;
    int32_t Alignment = 0;
    QString Caption;
    QString Spare;
    int16_t FillStyle = 0;
    QByteArray Picture;     // a picture file's bytes and one byte 0
    QByteArray Background;  // last record only: the card background, the same way
    int16_t Shape = 0;
    int16_t Reserved = 0;
    QString DataField;      // undo snapshots only
    bool AutoSize = false;  // undo snapshots only

    friend bool operator==(const ElementRecord&, const ElementRecord&) = default;
};
