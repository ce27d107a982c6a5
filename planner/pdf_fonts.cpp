/*
 * Makes smaller copies of the fonts a PDF uses, holding the glyphs it draws. Calls come in three
 * stages: use notes the glyphs of each font, cut then builds the copies with HarfBuzz and opens
 * them through FreeType and Cairo, and fontFor hands out the copy for drawing and renumbers the
 * glyphs to suit it. Only fonts with a CFF table are cut; where no copy could be made the text
 * keeps Pango's own font.
 */
#include "planner/pdf_fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-subset.h>

namespace {

// One FreeType library for the process: Cairo's font caches may keep a face made from
// it after the PDF that used it is written.
FT_Library library() {
    static FT_Library shared = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return shared;
}

// A face made from a cut-down font's bytes, which must outlive it.
struct MemoryFace {
    FT_Face face;
    hb_blob_t* bytes;
};

void freeMemoryFace(void* data) {
    auto* held = static_cast<MemoryFace*>(data);
    // The face goes first, as it still reads from the bytes.
    FT_Done_Face(held->face);
    hb_blob_destroy(held->bytes);
    delete held;
}

const cairo_user_data_key_t kMemoryFaceKey{};

bool hasCffOutlines(hb_face_t* face) {
    hb_blob_t* table = hb_face_reference_table(face, HB_TAG('C', 'F', 'F', ' '));
    // A font without the table yields an empty blob, not null, so the length tells.
    bool has = hb_blob_get_length(table) > 0;
    hb_blob_destroy(table);
    return has;
}

// `face` with only `glyphs`, numbered anew (`numbers`: the old number to the new); the
// tables for shaping, done already, left out. Null when it cannot be made.
hb_blob_t* cutDown(hb_face_t* face, const std::set<unsigned long>& glyphs,
                   std::map<unsigned long, unsigned long>& numbers) {
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input) return nullptr;
    hb_set_t* kept = hb_subset_input_glyph_set(input);
    for (unsigned long glyph : glyphs)
        hb_set_add(kept, static_cast<hb_codepoint_t>(glyph));
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (hb_tag_t tag :
         {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
          HB_TAG('B', 'A', 'S', 'E'), HB_TAG('V', 'O', 'R', 'G'), HB_TAG('v', 'h', 'e', 'a'),
          HB_TAG('v', 'm', 't', 'x')})
        hb_set_add(dropped, tag);
    hb_subset_plan_t* plan = hb_subset_plan_create_or_fail(face, input);
    hb_subset_input_destroy(input);
    if (!plan) return nullptr;
    hb_face_t* cut = hb_subset_plan_execute_or_fail(plan);
    if (cut) {
        // The mapping belongs to the plan and has to be copied out before the plan is destroyed. A
        // glyph missing from it gets no number, and fontFor then keeps to the original font.
        const hb_map_t* mapping = hb_subset_plan_old_to_new_glyph_mapping(plan);
        for (unsigned long glyph : glyphs)
            if (hb_map_has(mapping, static_cast<hb_codepoint_t>(glyph)))
                numbers[glyph] = hb_map_get(mapping, static_cast<hb_codepoint_t>(glyph));
    }
    hb_subset_plan_destroy(plan);
    if (!cut) return nullptr;
    hb_blob_t* bytes = hb_face_reference_blob(cut);
    hb_face_destroy(cut);
    return bytes;
}

// A Cairo font of `bytes` drawn as `like` is: its size, space and options.
cairo_scaled_font_t* fontOf(hb_blob_t* bytes, cairo_scaled_font_t* like) {
    // Takes over `bytes` on every path: destroyed here when FreeType cannot open them, otherwise
    // held with the face until Cairo drops the font face.
    unsigned int length = 0;
    const char* data = hb_blob_get_data(bytes, &length);
    FT_Face face = nullptr;
    if (!library() || FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(data),
                                         static_cast<FT_Long>(length), 0, &face) != 0) {
        hb_blob_destroy(bytes);
        return nullptr;
    }
    cairo_font_face_t* fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    auto* held = new MemoryFace{face, bytes};
    // Ties the face and its bytes to the font face's life, which Cairo's caches may stretch beyond
    // this call. If that fails nothing else would free them, so it is done here by hand.
    if (cairo_font_face_set_user_data(fontFace, &kMemoryFaceKey, held, freeMemoryFace) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(fontFace);
        freeMemoryFace(held);
        return nullptr;
    }
    cairo_matrix_t size, space;
    cairo_scaled_font_get_font_matrix(like, &size);
    cairo_scaled_font_get_ctm(like, &space);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_get_font_options(like, options);
    cairo_scaled_font_t* made = cairo_scaled_font_create(fontFace, &size, &space, options);
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(fontFace);
    // Cairo reports failure through an object in an error state, not by null.
    if (cairo_scaled_font_status(made) != CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(made);
        return nullptr;
    }
    return made;
}

cairo_scaled_font_t* pangoFont(PangoFont* font) {
    return pango_cairo_font_get_scaled_font(reinterpret_cast<PangoCairoFont*>(font));
}

} // namespace

PdfFonts::~PdfFonts() {
    // Only the cut fonts are owned here; those from pangoFont belong to their PangoFont.
    for (auto& entry : fonts)
        if (entry.second.cut) cairo_scaled_font_destroy(entry.second.cut);
}

void PdfFonts::use(PangoFont* font, const cairo_glyph_t* glyphs, int count) {
    Font& noted = fonts[font];
    for (int at = 0; at < count; ++at)
        noted.glyphs.insert(glyphs[at].index);
}

void PdfFonts::cut() {
    for (auto& entry : fonts) {
        Font& font = entry.second;
        // A font already cut is left as it is, without glyphs noted since.
        if (font.cut) continue;
        hb_font_t* shaping = pango_font_get_hb_font(entry.first);
        hb_face_t* face = shaping ? hb_font_get_face(shaping) : nullptr;
        if (!face || !hasCffOutlines(face)) continue;
        hb_blob_t* bytes = cutDown(face, font.glyphs, font.numbers);
        if (bytes) font.cut = fontOf(bytes, pangoFont(entry.first));
    }
}

cairo_scaled_font_t* PdfFonts::fontFor(PangoFont* font, cairo_glyph_t* glyphs, int count) {
    auto found = fonts.find(font);
    if (found == fonts.end() || !found->second.cut) return pangoFont(font);
    const std::map<unsigned long, unsigned long>& numbers = found->second.numbers;
    // All glyphs are checked before one is changed, so a fallback never leaves the array half
    // renumbered. The numbers are replaced in place: the same array must not be passed twice, as
    // new numbers would be taken for old.
    for (int at = 0; at < count; ++at)
        if (numbers.count(glyphs[at].index) == 0) return pangoFont(font);
    for (int at = 0; at < count; ++at)
        glyphs[at].index = numbers.at(glyphs[at].index);
    return found->second.cut;
}
