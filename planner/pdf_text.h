// Text on the PDF's pages as Pango sets it, cheaply enough for the thousands of small
// texts of a planner: each text laid out once, at one size of its weight, and drawn
// scaled; its glyphs drawn with the others of their font and size at the next flush.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "planner/pdf_fonts.h"

enum class Align { kLeft, kRight, kCentre };

// A type: a weight drawn at a size (em, in the page's units), with its ascent and descent
// there, which place a line box's baseline as a browser places it.
struct PdfType {
    const PangoFontDescription* font; // the weight's, at the size texts are laid out in
    double size;
    double scale; // of that size
    double ascent;
    double descent;
};

class PdfText {
public:
    // Text on `cr`, whose units are `unitsPerPoint` to the point, in the language `tag`,
    // which picks a script's regional face (Japanese, Simplified or Traditional Chinese).
    PdfText(cairo_t* cr, double unitsPerPoint, const std::string& tag);
    PdfText(const PdfText&) = delete;
    PdfText& operator=(const PdfText&) = delete;
    ~PdfText();

    // The family at `tenths` of a point, bold or not.
    const PdfType& type(int tenths, bool bold);

    // The baseline of a line box `lineHeight` em tall whose top is at `top`: the font's
    // ascent and descent centred in it, as a browser sets a line.
    static double baselineIn(const PdfType& type, double top, double lineHeight);

    // Whether an installed font has every letter of `text`; the first text that lacked
    // one is kept, in missing().
    bool fits(const std::string& text, const PdfType& type) { return set(text, type); }
    const std::string& missing() const { return lacking; }

    // Lays out `texts` in both weights and cuts the fonts down to their letters: the
    // texts shown later should have no other letter (one that does is drawn as Pango
    // draws it, at more cost).
    void prepare(const std::vector<std::string>& texts, int tenths);

    // `text` on the baseline, left of, right of or centred on `x`: drawn at the next
    // flush. Its width.
    double show(const std::string& text, const PdfType& type, double x, double baseline,
                Align align);

    // Draws what was shown since the last flush, in black. A link or a destination is
    // what is drawn inside it: flush before either begins and before it ends.
    void flush();

private:
    // A run of a laid-out text in one font: its glyphs from the text's left end on its
    // baseline, with its letters and which glyphs draw which, so that the PDF's text
    // reads as the letters.
    struct Run {
        PangoFont* font; // the layout's, which it keeps
        std::vector<cairo_glyph_t> glyphs;
        std::string text;
        std::vector<cairo_text_cluster_t> clusters;
    };

    struct Laid {
        PangoLayout* layout;
        std::vector<Run> runs; // none when only Pango can draw it
        double width;          // at the laid-out size
        double baseline;       // below the layout's top
    };

    struct Face {
        PangoFontDescription* font;
        double ascent;
        double descent;
    };

    const Face& face(bool bold);
    const Laid* set(const std::string& text, const PdfType& type);
    static std::vector<Run> runsOf(PangoLayout* layout);
    Run& batchOf(PangoFont* font, double scale);

    cairo_t* cr;
    double unitsPerPoint;
    double laidOutSize;
    PangoContext* context = nullptr;
    PangoLayout* scratch = nullptr;
    std::string lacking;
    std::map<bool, Face> faces;
    std::map<std::pair<int, bool>, PdfType> types;
    std::map<std::pair<const PangoFontDescription*, std::string>, Laid> laid;
    std::vector<std::pair<double, Run>> batches; // by scale and font, until a flush
    PdfFonts fonts;
};
