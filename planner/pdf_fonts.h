// The fonts the PDF draws with: Pango's own, or for a font with CFF outlines a copy cut
// down to the glyphs the planner uses. Cairo 1.16 reads a CFF font's whole outline table
// for each face it embeds, once as it first draws it and again to embed it: for Noto Sans
// CJK, 16 MB a face each time, most of a CJK planner's time.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <map>
#include <set>

class PdfFonts {
public:
    PdfFonts() = default;
    PdfFonts(const PdfFonts&) = delete;
    PdfFonts& operator=(const PdfFonts&) = delete;
    ~PdfFonts();

    // Notes that `font` draws these glyphs.
    void use(PangoFont* font, const cairo_glyph_t* glyphs, int count);

    // Cuts each CFF font down to the glyphs noted so far.
    void cut();

    // What draws `glyphs` of `font`: its cut-down copy when that holds them all, their
    // numbers made its own, else Pango's own font.
    cairo_scaled_font_t* fontFor(PangoFont* font, cairo_glyph_t* glyphs, int count);

private:
    struct Font {
        std::set<unsigned long> glyphs;
        cairo_scaled_font_t* cut = nullptr;
        std::map<unsigned long, unsigned long> numbers; // in the cut-down copy
    };
    std::map<PangoFont*, Font> fonts;
};
