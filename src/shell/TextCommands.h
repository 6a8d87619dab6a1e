#pragma once
#include <QString>
#include <functional>

#include "shell/DesignCommand.h"

class TextPanel;
class Pinyin;
class CardSurface;

// The text panel's commands: conversion, pinyin, job titles, font size steps, vertical and
// horizontal text, font style.
struct TextCommandContext {
    CardSurface& Card;
    TextPanel& Panel;
    const Pinyin& PinyinTable;
    std::function<void()> ShowJobTitleWindow;
};

// Runs one text command; true when it ends early (the focus is not given back to the card).
bool RunTextCommand(DesignCommand command, TextCommandContext& context);

// One character a line, some marks in their vertical forms; and back.
QString VerticalTextOf(const QString& caption);
QString HorizontalTextOf(const QString& caption);
bool QualifiesForVertical(const QString& caption);
bool QualifiesForHorizontal(const QString& caption);
// The size box's next text for FontSizeUp (up) or FontSizeDown.
QString FontSizeStep(const QString& boxText, bool up);
