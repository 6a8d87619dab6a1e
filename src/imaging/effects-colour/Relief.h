#pragma once
#include <cstdint>

class PixelPipeline;

// Relief filters: each channel becomes a difference to one or more neighbours, lifted by an
// offset. They visit columns x1..x2-1 and rows y1..y2-1 of the selection and store every
// result back at once, so later pixels read it.
namespace Relief {

void Emboss(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void Engrave(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Fed forward along each row: the left neighbour holds this run's result.
void Neon(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
// Emboss only where the named channel is below 128; the other pixels keep their colour.
void EmbossSuppressRed(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void EmbossSuppressGreen(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void EmbossSuppressBlue(PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);

}  // namespace Relief
