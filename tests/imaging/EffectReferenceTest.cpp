#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PictureHelpers.h"
#include "imaging/effects-colour/BlurSharpen.h"
#include "imaging/effects-colour/ColorTone.h"
#include "imaging/effects-colour/PointColour.h"
#include "imaging/effects-colour/RandomStructural.h"
#include "imaging/effects-colour/Relief.h"
#include "imaging/effects-colour/SpecialColour.h"
#include "platform/Runtime.h"

// Every effect against a plain transcription of its formulas: one pixel at a time, columns
// outside (rows where the formula says so), every read and store through bounds-checked
// planes, the whole picture read first. The fast routines must give the same pixels and store
// the same plane values, bit for bit.

namespace {

// The slow, obvious pipeline: planes (0..W) x (0..H) of doubles, pixels one at a time.
struct Ref {
    QImage pic;
    int W = 0, H = 0;
    std::vector<double> plane[3];
    int16_t EffectAmount = 0;

    bool has(int x, int y) const { return x >= 0 && y >= 0 && x <= W && y <= H; }
    double& C(int c, int x, int y) { return plane[c][size_t(y) * size_t(W + 1) + size_t(x)]; }

    int32_t get(int x, int y) const {
        if (!pic.valid(x, y)) return -1;
        const QRgb p = pic.pixel(x, y);
        return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
    }
    void set(int x, int y, int32_t c) {
        if (pic.valid(x, y)) pic.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    void begin() {
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y) {
                const int32_t c = get(x, y);
                C(0, x, y) = c % 256;
                C(1, x, y) = (c / 256) % 256;
                C(2, x, y) = c / 65536;
            }
    }
    static std::optional<int> whole16(double v) {
        const double r = std::nearbyint(v);
        if (!(r >= -32768 && r <= 32767)) return std::nullopt;
        return int(r);
    }
    void write(int x, int y, double r, double g, double b) {
        const auto R = whole16(r), G = whole16(g), B = whole16(b);
        if (!R || !G || !B || *R < 0 || *G < 0 || *B < 0) return;
        auto byte = [](int v) { return v > 255 ? 255 : v; };
        set(x, y, byte(*R) + 256 * byte(*G) + 65536 * byte(*B));
    }
    void writePlanes(int x, int y) {
        if (has(x, y)) write(x, y, C(0, x, y), C(1, x, y), C(2, x, y));
    }
    void columns(int x1, int x2, int y1, int y2, const std::function<void(int, int)>& f) {
        begin();
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y) f(x, y);
    }
    void rows(int y1, int y2, int x1, int x2, const std::function<void(int)>& perRow,
              const std::function<void(int, int)>& f) {
        begin();
        for (int y = y1; y <= y2; ++y) {
            if (perRow) perRow(y);
            for (int x = x1; x <= x2; ++x) f(x, y);
        }
    }
};

std::optional<int32_t> Long(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return int32_t(r);
}

struct Sel { int16_t x1, y1, x2, y2; };

// One effect: the routine under test and its transcription.
struct Effect {
    std::string name;
    std::function<void(PixelPipeline&, Sel)> run;
    std::function<void(Ref&, Sel)> ref;
    // The visited pixels whose planes are part of the result: columns x1+lo..x2-hi and the
    // rows likewise; lo < 0 for the routines that store nothing.
    int lo, hi;
};

template <typename F>
std::function<void(PixelPipeline&, Sel)> Plain(F f) {
    return [f](PixelPipeline& P, Sel s) { f(P, s.x1, s.y1, s.x2, s.y2); };
}
template <typename F, typename A>
std::function<void(PixelPipeline&, Sel)> With(F f, A a) {
    return [f, a](PixelPipeline& P, Sel s) {
        A copy = a;
        f(P, s.x1, s.y1, s.x2, s.y2, copy);
    };
}

// Columns x1+inset..x2-1, rows y1+inset..y2-1, the formula on the pixel's planes, then drawn.
std::function<void(Ref&, Sel)> Own(int inset, std::function<void(double&, double&, double&)> f) {
    return [inset, f](Ref& r, Sel s) {
        r.columns(s.x1 + inset, s.x2 - 1, s.y1 + inset, s.y2 - 1, [&](int x, int y) {
            if (r.has(x, y)) f(r.C(0, x, y), r.C(1, x, y), r.C(2, x, y));
            r.writePlanes(x, y);
        });
    };
}

double Sq(double v) { return v * v; }

std::vector<Effect> AllEffects() {
    std::vector<Effect> e;
    // Point colour operations: columns x1..x2, rows y1..y2, both ends included.
    for (int c = 0; c < 3; ++c) {
        static constexpr int32_t masks[] = {0xFFFF00, 0xFF00FF, 0x00FFFF};
        e.push_back({"remove channel " + std::to_string(c),
                     With(PointColour::RemoveChannel, ColorChannel(c)),
                     [c](Ref& r, Sel s) {
                         r.columns(s.x1, s.x2, s.y1, s.y2,
                                   [&](int x, int y) { r.set(x, y, r.get(x, y) & masks[c]); });
                     },
                     -1, 0});
        e.push_back({"invert channel " + std::to_string(c),
                     With(PointColour::InvertChannel, ColorChannel(c)),
                     [c](Ref& r, Sel s) {
                         r.columns(s.x1, s.x2, s.y1, s.y2, [&](int x, int y) {
                             if (!r.has(x, y)) return;
                             double v[3] = {r.C(0, x, y), r.C(1, x, y), r.C(2, x, y)};
                             const auto n = Long(v[c]);
                             if (!n) return;
                             v[c] = *n ^ 255;
                             r.write(x, y, v[0], v[1], v[2]);
                         });
                     },
                     -1, 0});
    }
    struct Scale { float r, g, b; };
    for (const Scale sc : {Scale{20, 0, -100}, Scale{50, 50, 50}, Scale{10, -50, 100}, Scale{-150, 0, 7}}) {
        e.push_back({"scale " + std::to_string(int(sc.r)),
                     [sc](PixelPipeline& P, Sel s) {
                         float r = sc.r, g = sc.g, b = sc.b;
                         PointColour::ScaleChannels(P, s.x1, s.y1, s.x2, s.y2, r, g, b);
                     },
                     [sc](Ref& r, Sel s) {
                         const double fr = float(double(sc.r) / 100.0 + 1.0);
                         const double fg = float(double(sc.g) / 100.0 + 1.0);
                         const double fb = float(double(sc.b) / 100.0 + 1.0);
                         r.columns(s.x1, s.x2, s.y1, s.y2, [&](int x, int y) {
                             if (r.has(x, y))
                                 r.write(x, y, r.C(0, x, y) * fr, r.C(1, x, y) * fg, r.C(2, x, y) * fb);
                         });
                     },
                     -1, 0});
    }
    for (int o = 0; o < 5; ++o)
        e.push_back({"swap " + std::to_string(o), With(PointColour::SwapChannels, SwapOrder(o)),
                     [o](Ref& r, Sel s) {
                         r.columns(s.x1, s.x2, s.y1, s.y2, [&](int x, int y) {
                             if (!r.has(x, y)) return;
                             const double R = r.C(0, x, y), G = r.C(1, x, y), B = r.C(2, x, y);
                             const double v[5][3] = {{B, G, R}, {B, R, G}, {G, B, R}, {G, R, B}, {R, B, G}};
                             r.write(x, y, v[o][0], v[o][1], v[o][2]);
                         });
                     },
                     -1, 0});
    e.push_back({"invert", Plain(PointColour::InvertColors),
                 [](Ref& r, Sel s) {
                     r.columns(s.x1, s.x2, s.y1, s.y2, [&](int x, int y) {
                         if (!r.has(x, y)) return;
                         const auto R = Long(r.C(0, x, y)), G = Long(r.C(1, x, y)), B = Long(r.C(2, x, y));
                         if (R && G && B) r.write(x, y, *R ^ 255, *G ^ 255, *B ^ 255);
                     });
                 },
                 -1, 0});
    e.push_back({"grey", Plain(PointColour::Grayscale),
                 [](Ref& r, Sel s) {
                     r.columns(s.x1, s.x2, s.y1, s.y2, [&](int x, int y) {
                         if (!r.has(x, y)) return;
                         double g = 0.3 * r.C(0, x, y) + 0.59 * r.C(1, x, y) + 0.11 * r.C(2, x, y);
                         if (g > 255) g = 255;
                         if (g < 0) g = 0;
                         r.C(0, x, y) = r.C(1, x, y) = r.C(2, x, y) = g;
                         r.write(x, y, g, g, g);
                     });
                 },
                 0, 0});
    for (const float a : {20.0f, 1.0f, 50.0f})
        e.push_back({"contrast " + std::to_string(int(a)), With(PointColour::AdjustContrast, a),
                     [a](Ref& r, Sel s) {
                         r.columns(s.x1, s.x2, s.y1, s.y2, [&](int x, int y) {
                             if (!r.has(x, y)) return;
                             for (int c = 0; c < 3; ++c) {
                                 double& v = r.C(c, x, y);
                                 v = v > 127 ? v + double(a) : v - double(a);
                             }
                             r.writePlanes(x, y);
                         });
                     },
                     0, 0});
    for (const int16_t t : {int16_t(200), int16_t(150), int16_t(100)})
        e.push_back({"black and white " + std::to_string(t), With(PointColour::BlackWhite, t),
                     [t](Ref& r, Sel s) {
                         r.columns(s.x1 + 1, s.x2 - 1, s.y1 + 1, s.y2 - 1, [&](int x, int y) {
                             const bool dark = !r.has(x, y) ||
                                 (r.C(0, x, y) < t && r.C(1, x, y) < t && r.C(2, x, y) < t);
                             r.set(x, y, dark ? 0 : 0xFFFFFF);
                         });
                     },
                     -1, 0});

    // Relief: columns x1..x2-1, rows y1..y2-1, in place.
    auto emboss = [](Ref& r, int x, int y) {
        if (!r.has(x, y) || !r.has(x + 1, y + 1)) return;
        for (int c = 0; c < 3; ++c) r.C(c, x, y) = std::abs(r.C(c, x, y) - r.C(c, x + 1, y + 1) + 128);
    };
    e.push_back({"emboss", Plain(Relief::Emboss),
                 [emboss](Ref& r, Sel s) {
                     r.columns(s.x1, s.x2 - 1, s.y1, s.y2 - 1, [&](int x, int y) {
                         emboss(r, x, y);
                         r.writePlanes(x, y);
                     });
                 },
                 0, 1});
    e.push_back({"engrave", Plain(Relief::Engrave),
                 [](Ref& r, Sel s) {
                     const double k[3] = {128, 148, 128};
                     r.columns(s.x1, s.x2 - 1, s.y1, s.y2 - 1, [&](int x, int y) {
                         if (r.has(x, y) && r.has(x + 1, y + 1))
                             for (int c = 0; c < 3; ++c)
                                 r.C(c, x, y) = std::abs(r.C(c, x + 1, y + 1) - r.C(c, x, y) + k[c]);
                         r.writePlanes(x, y);
                     });
                 },
                 0, 1});
    e.push_back({"neon", Plain(Relief::Neon),
                 [](Ref& r, Sel s) {
                     r.columns(s.x1, s.x2 - 1, s.y1, s.y2 - 1, [&](int x, int y) {
                         if (r.has(x - 1, y) && r.has(x + 2, y))
                             for (int c = 0; c < 3; ++c)
                                 r.C(c, x, y) = std::abs(r.C(c, x - 1, y) + r.C(c, x, y) - r.C(c, x + 1, y) -
                                                         r.C(c, x + 2, y) + 32);
                         r.writePlanes(x, y);
                     });
                 },
                 0, 1});
    using SuppressFn = void (*)(PixelPipeline&, int16_t&, int16_t&, int16_t&, int16_t&);
    const SuppressFn suppress[3] = {Relief::EmbossSuppressRed, Relief::EmbossSuppressGreen,
                                    Relief::EmbossSuppressBlue};
    for (int c = 0; c < 3; ++c)
        e.push_back({"emboss suppressing " + std::to_string(c), Plain(suppress[c]),
                     [c, emboss](Ref& r, Sel s) {
                         r.columns(s.x1, s.x2 - 1, s.y1, s.y2 - 1, [&](int x, int y) {
                             if (!r.has(x, y) || r.C(c, x, y) < 128) emboss(r, x, y);
                             r.writePlanes(x, y);
                         });
                     },
                     0, 1});

    // Blur and sharpen: the selection less a border, every window read as it stands.
    for (const int radius : {1, 2})
        e.push_back({"blur " + std::to_string(radius),
                     Plain(radius == 1 ? BlurSharpen::Blur : BlurSharpen::BlurMore),
                     [radius](Ref& r, Sel s) {
                         const int n = (2 * radius + 1) * (2 * radius + 1);
                         r.columns(s.x1 + radius, s.x2 - radius, s.y1 + radius, s.y2 - radius,
                                   [&](int x, int y) {
                                       if (r.has(x - radius, y - radius) && r.has(x + radius, y + radius))
                                           for (int c = 0; c < 3; ++c) {
                                               double sum = 0;
                                               for (int i = -radius; i <= radius; ++i)
                                                   for (int j = -radius; j <= radius; ++j)
                                                       sum += r.C(c, x + i, y + j);
                                               r.C(c, x, y) = std::abs(sum) / n;
                                           }
                                       r.writePlanes(x, y);
                                   });
                     },
                     radius, radius});
    e.push_back({"sharpen", Plain(BlurSharpen::Sharpen),
                 [](Ref& r, Sel s) {
                     r.columns(s.x1 + 1, s.x2 - 1, s.y1 + 1, s.y2 - 1, [&](int x, int y) {
                         if (r.has(x - 1, y - 1) && r.has(x, y)) {
                             for (int c = 0; c < 3; ++c) {
                                 double& v = r.C(c, x, y);
                                 v = v + (v - r.C(c, x - 1, y - 1)) * 0.5;
                             }
                             for (int c = 0; c < 3; ++c) {
                                 double& v = r.C(c, x, y);
                                 if (v > 255) v = 255;
                                 if (v < 0) v = 0;
                             }
                         }
                         r.writePlanes(x, y);
                     });
                 },
                 1, 1});

    // Random and structural filters.
    auto offset = [](int16_t scale) {
        const float u = Runtime::Rnd::Next();
        return std::nearbyint(double(u * float(scale) - 2.0f));
    };
    auto addAll = [](Ref& r, int x, int y, double off) {
        if (r.has(x, y))
            for (int c = 0; c < 3; ++c) r.C(c, x, y) = std::abs(r.C(c, x, y) + off);
        r.writePlanes(x, y);
    };
    for (const int16_t a : {int16_t(1), int16_t(16)})
        e.push_back({"diffuse " + std::to_string(a), With(RandomStructural::Diffuse, a),
                     [a, offset, addAll](Ref& r, Sel s) {
                         const int16_t range = int16_t(a * 10);
                         r.columns(s.x1, s.x2 - 1, s.y1, s.y2 - 1,
                                   [&](int x, int y) { addAll(r, x, y, offset(range)); });
                     },
                     0, 1});
    auto xorAll = [](Ref& r, int x, int y, const std::function<std::optional<int32_t>(double)>& m) {
        if (r.has(x, y))
            for (int c = 0; c < 3; ++c) {
                double& v = r.C(c, x, y);
                const auto n = Long(v);
                const auto k = m(v);
                if (n && k) v = double(*n ^ *k);
            }
        r.writePlanes(x, y);
    };
    for (const int16_t a : {int16_t(5), int16_t(16)})
        e.push_back({"erode " + std::to_string(a), With(RandomStructural::Erode, a),
                     [a, xorAll](Ref& r, Sel s) {
                         r.EffectAmount = int16_t(a * 8);
                         r.columns(s.x1, s.x2 - 1, s.y1, s.y2 - 1, [&](int x, int y) {
                             xorAll(r, x, y, [&](double) { return std::optional<int32_t>(r.EffectAmount); });
                         });
                     },
                     0, 1});
    for (const int16_t level : {int16_t(6), int16_t(1), int16_t(0), int16_t(2)})
        e.push_back({"weathering " + std::to_string(level), With(RandomStructural::Weathering, level),
                     [level, xorAll](Ref& r, Sel s) {
                         r.EffectAmount = level;
                         r.columns(s.x1, s.x2 - 1, s.y1, s.y2 - 1, [&](int x, int y) {
                             xorAll(r, x, y, [&](double v) -> std::optional<int32_t> {
                                 if (r.EffectAmount == 0) return std::nullopt;
                                 return Long(v / double(r.EffectAmount));
                             });
                         });
                     },
                     0, 1});
    for (const int16_t a : {int16_t(15), int16_t(375)})
        e.push_back({"smoke " + std::to_string(a), With(RandomStructural::AddSmoke, a),
                     [a, offset, addAll](Ref& r, Sel s) {
                         r.EffectAmount = a;
                         double off = 0;
                         r.rows(s.y1, s.y2 - 1, s.x1, s.x2 - 1, [&](int) { off = offset(r.EffectAmount); },
                                [&](int x, int y) { addAll(r, x, y, off); });
                     },
                     0, 1});
    e.push_back({"noise", Plain(RandomStructural::AddNoise),
                 [](Ref& r, Sel s) {
                     r.columns(s.x1 + 1, s.x2 - 1, s.y1 + 1, s.y2 - 1, [&](int x, int y) {
                         for (int c = 0; c < 3; ++c) {
                             const double u = Runtime::Rnd::Next();
                             if (!r.has(x, y)) continue;
                             double& v = r.C(c, x, y);
                             v = (u * v + v) / 2;
                         }
                         r.writePlanes(x, y);
                     });
                 },
                 1, 1});
    for (const float f : {1.1f, 1.5f})
        e.push_back({"solidify " + std::to_string(f), With(RandomStructural::Solidify, f),
                     Own(1, [f](double& R, double& G, double& B) {
                         R = std::abs((R - G - B) * double(f));
                         G = std::abs((G - B - R) * double(f));
                         B = std::abs((B - R - G) * double(f));
                     }),
                     1, 1});

    // The colour tones: rows outside.
    for (int m = 0; m <= 12; ++m)
        e.push_back({"tone " + std::to_string(m), With(ColorTone::ApplyColorTone, ToneMode(m)),
                     [m](Ref& r, Sel s) {
                         r.rows(s.y1, s.y2 - 1, s.x1, s.x2 - 1, nullptr, [&](int x, int y) {
                             if (r.has(x, y)) {
                                 double& R = r.C(0, x, y);
                                 double& G = r.C(1, x, y);
                                 double& B = r.C(2, x, y);
                                 switch (m) {
                                 case 0: G = (R + G) / 2; R = G; B = B * (2 * std::atan(G)); break;
                                 case 1: G = (R + G) / 2; R = G; break;
                                 case 2: R = (R + B) / 2; B = R; break;
                                 case 3: G = (G + B) / 2; B = G; break;
                                 case 4: G = (B + G) / 2; B = G; R = R * (2 * std::atan(G)); break;
                                 case 5: B = (B + R) / 2; R = B; G = G * (2 * std::atan(R)); break;
                                 case 6: B = std::sin(B) * B; R = std::sin(R) * R; G = std::sin(G) * G; break;
                                 case 7: {
                                     const int32_t t = *Long((R + G + B) / 12);
                                     B = std::abs(double(~*Long(G + t)));
                                     R = std::abs(double(~*Long(B + t)));
                                     G = std::abs(double(~*Long(R + t)));
                                     break;
                                 }
                                 case 8: B = G; G = R; break;
                                 case 9: R = R / 2; B = G / 2; G = R; break;
                                 case 10: B = G / 2; G = R / 2; break;
                                 case 11:
                                     R = R + std::abs(std::sin(R) * 64);
                                     G = G + std::abs(std::sin(G) * 64);
                                     B = B + std::abs(std::sin(B) * 64);
                                     break;
                                 default: break;
                                 }
                             }
                             r.writePlanes(x, y);
                         });
                     },
                     0, 1});

    // The special colour effects: columns x1..x2-1, rows y1..y2-1.
    for (const int16_t st : {int16_t(128), int16_t(256), int16_t(0)})
        e.push_back({"sepia " + std::to_string(st), With(SpecialColour::Sepia, st),
                     Own(0, [st](double& R, double& G, double& B) {
                         if (st != 0) R = G * B / double(st);
                         G = B * R / 256;
                         B = R * G / 256;
                     }),
                     0, 1});
    e.push_back({"hard light", Plain(SpecialColour::HardLight), Own(0, [](double& R, double& G, double& B) {
                     R = Sq(G - B) / 125;
                     G = Sq(R - B) / 125;
                     B = Sq(R - G) / 125;
                 }),
                 0, 1});
    e.push_back({"yellow", Plain(SpecialColour::YellowTone), Own(0, [](double& R, double& G, double& B) {
                     B = Sq(G - R) / 125;
                     R = Sq(G - B) / 125;
                     G = Sq(B + R) / 125;
                 }),
                 0, 1});
    e.push_back({"dark grey", Plain(SpecialColour::DarkGray),
                 [](Ref& r, Sel s) {
                     int32_t colour = 0;
                     r.columns(s.x1, s.x2 - 1, s.y1, s.y2 - 1, [&](int x, int y) {
                         if (!r.has(x, y)) return;
                         double& R = r.C(0, x, y);
                         double& G = r.C(1, x, y);
                         double& B = r.C(2, x, y);
                         R = std::abs(R * ((G - B) + G + R)) / 256;
                         G = std::abs(R * ((B - G) + B + R)) / 256;
                         B = std::abs(G * ((B - G) + B + R)) / 256;
                         const auto cr = Ref::whole16(R), cg = Ref::whole16(G), cb = Ref::whole16(B);
                         if (cr && cg && cb && *cr >= 0 && *cg >= 0 && *cb >= 0) {
                             auto byte = [](int v) { return v > 255 ? 255 : v; };
                             colour = byte(*cr) + 256 * byte(*cg) + 65536 * byte(*cb);
                         }
                         R = colour % 256;
                         G = (colour / 256) % 256;
                         B = colour / 65536;
                         R = (R + G + B) / 3;
                         r.write(x, y, R, R, R);
                     });
                 },
                 0, 1});
    e.push_back({"dim light", Plain(SpecialColour::DimLight), Own(0, [](double& R, double& G, double& B) {
                     R = std::abs(R - 64);
                     G = std::abs(R - 64);
                     B = std::abs(R - 64);
                 }),
                 0, 1});
    e.push_back({"eclipse", Plain(SpecialColour::Eclipse), Own(0, [](double& R, double& G, double& B) {
                     R = std::abs(G - 64);
                     G = std::abs(G - 64);
                     B = std::abs(G - 64);
                 }),
                 0, 1});
    e.push_back({"purple rain", Plain(SpecialColour::PurpleRain), Own(0, [](double& R, double& G, double& B) {
                     R = std::abs(G + R / 2);
                     G = std::abs(B + G / 2);
                     B = std::abs(R + B / 2);
                 }),
                 0, 1});
    e.push_back({"ghost", Plain(SpecialColour::Ghost), Own(0, [](double& R, double& G, double& B) {
                     G = std::abs(R + G / 2);
                     B = std::abs(R + B / 2);
                 }),
                 0, 1});
    e.push_back({"fantasy", Plain(SpecialColour::Fantasy), Own(0, [](double& R, double& G, double& B) {
                     if (G == 0 || B == 0) G = B = 1;
                     R = std::abs(std::sin(std::atan(G / B)) * 125.0 + 20.0);
                     G = std::abs(std::sin(std::atan(R / B)) * 125.0 + 20.0);
                     B = std::abs(std::sin(std::atan(R / G)) * 125.0 + 20.0);
                 }),
                 0, 1});
    e.push_back({"flame", Plain(SpecialColour::Flame), Own(0, [](double& R, double& G, double& B) {
                     const auto a = Long((R + G + B) / 3);
                     if (!a || !(R > B)) return;
                     R = std::abs(R + *a);
                     B = std::abs(B - *a);
                 }),
                 0, 1});
    e.push_back({"fog", Plain(SpecialColour::Fog), Own(0, [](double& R, double& G, double& B) {
                     const double f = (R < 128 && G < 128 && B < 128) ? 2.0 : 0.5;
                     R = R * f;
                     G = G * f;
                     B = B * f;
                 }),
                 0, 1});
    return e;
}

// Pictures with every channel value, flat patches and sharp edges.
QImage NoisePicture(int w, int h, uint32_t seed) {
    QImage img(w, h, QImage::Format_RGB32);
    uint32_t s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            img.setPixel(x, y, qRgb((s >> 8) & 0xFF, (s >> 16) & 0xFF, (s >> 24) & 0xFF));
        }
    return img;
}

QImage PatchPicture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    const int levels[] = {0, 1, 64, 127, 128, 200, 254, 255};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(levels[(x / 3) % 8], levels[(y / 2 + x / 5) % 8], levels[(x + y) % 8]));
    return img;
}

// The spare column and row as an earlier effect may have left them, fractions and all.
double SpareValue(int c, int x, int y) { return double((x * 7 + y * 3 + c * 11) % 300) - 20.25; }

void SeedSpares(const std::function<double&(int, int, int)>& at, int W, int H) {
    for (int c = 0; c < 3; ++c) {
        for (int y = 0; y <= H; ++y) at(c, W, y) = SpareValue(c, W, y);
        for (int x = 0; x < W; ++x) at(c, x, H) = SpareValue(c, x, H);
    }
}

}  // namespace

TEST(EffectReference, EveryEffectMatchesItsPlainFormulaPixelForPixel) {
    // The last picture is large enough for the routines that change their way of working on
    // large selections; it is run with the whole picture selected only.
    const QImage pictures[] = {NoisePicture(23, 17, 7), PatchPicture(16, 12), NoisePicture(6, 5, 99),
                               NoisePicture(640, 420, 3)};
    for (const QImage& picture : pictures) {
        const int W = picture.width(), H = picture.height();
        const bool large = W * H > 100000;
        const Sel sels[] = {
            {0, 0, int16_t(W - 1), int16_t(H - 1)},  // select all
            {0, 0, int16_t(W), int16_t(H)},          // dragged to the far edges
            {2, 1, int16_t(W - 3), int16_t(H - 2)},  // inside
            {1, 2, int16_t(W), int16_t(H - 1)},      // dragged to the right edge only
            {3, 1, 3, int16_t(H - 1)},               // one column
            {1, 2, int16_t(W - 2), 2},               // one row
            {2, 2, 4, 4},                            // three by three
            {0, 0, int16_t(W + 2), int16_t(H + 1)},  // past the planes: the skip rule's cases
        };
        for (const Effect& effect : AllEffects())
            for (const Sel& s : sels) {
                if (large && &s != &sels[0]) break;
                SCOPED_TRACE(testing::Message() << effect.name << " on " << W << "x" << H << " sel "
                                                << s.x1 << "," << s.y1 << "," << s.x2 << "," << s.y2);
                PixelPipeline P;
                P.SetPicture(picture);
                SeedSpares([&](int c, int x, int y) -> double& { return P.Channel(c, x, y); }, W, H);
                Ref r;
                r.pic = picture.convertToFormat(QImage::Format_RGB32);
                r.W = W;
                r.H = H;
                for (auto& p : r.plane) p.assign(size_t(W + 1) * size_t(H + 1), 0.0);
                SeedSpares([&](int c, int x, int y) -> double& { return r.C(c, x, y); }, W, H);

                Runtime::Rnd::Seed(4242);
                effect.run(P, s);
                const float nextAfterRun = Runtime::Rnd::Next();
                Runtime::Rnd::Seed(4242);
                effect.ref(r, s);
                EXPECT_EQ(nextAfterRun, Runtime::Rnd::Next()) << "draws taken";

                int wrong = 0;
                for (int y = 0; y < H && wrong < 5; ++y)
                    for (int x = 0; x < W && wrong < 5; ++x)
                        if (P.GetPixel(x, y) != r.get(x, y)) {
                            ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex
                                          << P.GetPixel(x, y) << " instead of " << r.get(x, y);
                            ++wrong;
                        }
                if (effect.lo < 0) continue;
                // The stored values: every visited pixel, and the spare column and row.
                for (int c = 0; c < 3 && wrong < 5; ++c)
                    for (int y = 0; y <= H && wrong < 5; ++y)
                        for (int x = 0; x <= W && wrong < 5; ++x) {
                            const bool inSel = x >= s.x1 + effect.lo && x <= s.x2 - effect.hi &&
                                               y >= s.y1 + effect.lo && y <= s.y2 - effect.hi;
                            const bool spare = x == W || y == H;
                            if (!inSel && !spare) continue;
                            const double got = P.Channel(c, x, y), want = r.C(c, x, y);
                            if (!(got == want) && !(std::isnan(got) && std::isnan(want))) {
                                ADD_FAILURE() << "plane " << c << " at " << x << "," << y << ": " << got
                                              << " instead of " << want;
                                ++wrong;
                            }
                        }
                EXPECT_EQ(P.EffectAmount, r.EffectAmount);
            }
    }
}
