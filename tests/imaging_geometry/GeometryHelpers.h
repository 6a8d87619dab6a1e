#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "imaging/PictureHelpers.h"
#include "imaging/effects-geometry/GeometryEffectTable.h"

// Channels of a pixel of the working picture.
inline int R(const PixelPipeline& P, int x, int y) { return P.GetPixel(x, y) & 0xFF; }
inline int G(const PixelPipeline& P, int x, int y) { return (P.GetPixel(x, y) >> 8) & 0xFF; }
inline int B(const PixelPipeline& P, int x, int y) { return (P.GetPixel(x, y) >> 16) & 0xFF; }

// Panel controls held in maps; anything not set reads as `fallback`, colours as black.
struct FakePanel {
    std::map<std::pair<std::string, int>, int> values, colours;
    std::map<std::string, bool> checks;
    int fallback = 5;

    int16_t Value(const std::string& a, int i) const {
        auto it = values.find({a, i});
        return int16_t(it == values.end() ? fallback : it->second);
    }
    PanelControls Controls() const {
        PanelControls c;
        c.Value = [this](const char* a, int i) { return Value(a, i); };
        c.Colour = [this](const char* a, int i) {
            auto it = colours.find({a, i});
            return int32_t(it == colours.end() ? 0 : it->second);
        };
        c.Checked = [this](const char* name) {
            auto it = checks.find(name);
            return it != checks.end() && it->second;
        };
        return c;
    }
};
