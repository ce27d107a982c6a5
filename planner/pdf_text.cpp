#include "planner/pdf_text.h"

namespace {

// One family for Latin, Greek and Cyrillic; fontconfig adds a face for other scripts,
// the one for the planner's language (Noto Sans CJK JP for Japanese, say).
constexpr char kFamily[] = "DejaVu Sans";

// Every text is laid out at this size of its weight and drawn scaled: fontconfig sorts
// the system's fonts for each size of a face that Pango loads, some milliseconds each.
constexpr int kLaidOutPoints = 10;

} // namespace

// Type laid out without hinting, so that it goes where it is measured to go.
PdfText::PdfText(cairo_t* cr, double unitsPerPoint, const std::string& tag)
    : cr(cr), unitsPerPoint(unitsPerPoint), laidOutSize(kLaidOutPoints * unitsPerPoint) {
    context = pango_cairo_create_context(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_language(context, pango_language_from_string(tag.c_str()));
    scratch = pango_layout_new(context);
}

PdfText::~PdfText() {
    for (auto& entry : laid)
        g_object_unref(entry.second.layout);
    for (auto& entry : faces)
        pango_font_description_free(entry.second.font);
    g_object_unref(scratch);
    g_object_unref(context);
}

const PdfText::Face& PdfText::face(bool bold) {
    auto found = faces.find(bold);
    if (found != faces.end()) return found->second;
    Face made{};
    made.font = pango_font_description_new();
    pango_font_description_set_family(made.font, kFamily);
    pango_font_description_set_weight(made.font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(made.font, laidOutSize * PANGO_SCALE);
    // The primary font's line, as a browser's line box takes it: a layout's, since
    // the context's metrics are of its device space, not of the page's.
    pango_layout_set_font_description(scratch, made.font);
    pango_layout_set_text(scratch, "x", 1);
    PangoRectangle logical;
    pango_layout_get_extents(scratch, nullptr, &logical);
    made.ascent = pango_layout_get_baseline(scratch) / double(PANGO_SCALE);
    made.descent = logical.height / double(PANGO_SCALE) - made.ascent;
    return faces.emplace(bold, made).first->second;
}

const PdfType& PdfText::type(int tenths, bool bold) {
    auto key = std::make_pair(tenths, bold);
    auto found = types.find(key);
    if (found != types.end()) return found->second;
    const Face& shape = face(bold);
    PdfType made{};
    made.font = shape.font;
    made.size = tenths / 10.0 * unitsPerPoint;
    made.scale = made.size / laidOutSize;
    made.ascent = shape.ascent * made.scale;
    made.descent = shape.descent * made.scale;
    return types.emplace(key, made).first->second;
}

double PdfText::baselineIn(const PdfType& type, double top, double lineHeight) {
    return top + (lineHeight * type.size - type.ascent - type.descent) / 2 + type.ascent;
}

void PdfText::prepare(const std::vector<std::string>& texts, int tenths) {
    for (bool bold : {false, true}) {
        const PdfType& style = type(tenths, bold);
        for (const std::string& text : texts)
            set(text, style);
    }
    fonts.cut();
}

// `text` laid out; null, with the text kept, when a letter has no font.
const PdfText::Laid* PdfText::set(const std::string& text, const PdfType& style) {
    auto key = std::make_pair(style.font, text);
    auto found = laid.find(key);
    if (found != laid.end()) return &found->second;
    PangoLayout* made = pango_layout_new(context);
    pango_layout_set_font_description(made, style.font);
    pango_layout_set_text(made, text.c_str(), static_cast<int>(text.size()));
    if (pango_layout_get_unknown_glyphs_count(made) != 0) {
        g_object_unref(made);
        if (lacking.empty()) lacking = text;
        return nullptr;
    }
    PangoRectangle logical;
    pango_layout_get_extents(made, nullptr, &logical);
    Laid entry{made, runsOf(made), logical.width / double(PANGO_SCALE),
               pango_layout_get_baseline(made) / double(PANGO_SCALE)};
    for (const Run& run : entry.runs)
        fonts.use(run.font, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
    return &laid.emplace(key, entry).first->second;
}

// The runs of a layout of one line from left to right; none for any other, or for
// one with glyphs that draw nothing, which Pango's own drawing leaves out.
std::vector<PdfText::Run> PdfText::runsOf(PangoLayout* layout) {
    std::vector<Run> runs;
    if (pango_layout_get_line_count(layout) != 1) return {};
    const char* text = pango_layout_get_text(layout);
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    bool plain = true;
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (!run) continue;
        PangoRectangle extents;
        pango_layout_iter_get_run_extents(iter, nullptr, &extents);
        if (run->item->analysis.level % 2 != 0) plain = false;
        Run out{run->item->analysis.font, {}, {}, {}};
        out.text.assign(text + run->item->offset, run->item->length);
        const PangoGlyphString* glyphs = run->glyphs;
        double x = extents.x / double(PANGO_SCALE);
        for (int at = 0; at < glyphs->num_glyphs && plain; ++at) {
            const PangoGlyphInfo& glyph = glyphs->glyphs[at];
            if (glyph.glyph == PANGO_GLYPH_EMPTY || (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG))
                plain = false;
            out.glyphs.push_back({glyph.glyph, x + glyph.geometry.x_offset / double(PANGO_SCALE),
                                  glyph.geometry.y_offset / double(PANGO_SCALE)});
            x += glyph.geometry.width / double(PANGO_SCALE);
        }
        // A cluster for each run of glyphs from the same letters, in the text's order.
        for (int at = 0; at < glyphs->num_glyphs && plain;) {
            int next = at;
            while (next < glyphs->num_glyphs &&
                   glyphs->log_clusters[next] == glyphs->log_clusters[at])
                ++next;
            int end = next < glyphs->num_glyphs ? glyphs->log_clusters[next] : run->item->length;
            if (end <= glyphs->log_clusters[at]) plain = false;
            out.clusters.push_back({end - glyphs->log_clusters[at], next - at});
            at = next;
        }
        runs.push_back(std::move(out));
    } while (plain && pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return plain ? runs : std::vector<Run>{};
}

double PdfText::show(const std::string& text, const PdfType& style, double x, double baseline,
                     Align align) {
    const Laid* shown = text.empty() ? nullptr : set(text, style);
    if (!shown) return 0;
    double width = shown->width * style.scale;
    double shift = align == Align::kLeft ? 0 : align == Align::kRight ? width : width / 2;
    if (shown->runs.empty()) {
        flush();
        cairo_save(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_translate(cr, x - shift, baseline);
        cairo_scale(cr, style.scale, style.scale);
        cairo_move_to(cr, 0, -shown->baseline);
        pango_cairo_show_layout(cr, shown->layout);
        cairo_restore(cr);
        return width;
    }
    // In the batch's space, scaled by the type's size.
    double left = (x - shift) / style.scale, line = baseline / style.scale;
    for (const Run& run : shown->runs) {
        Run& batch = batchOf(run.font, style.scale);
        for (cairo_glyph_t glyph : run.glyphs) {
            glyph.x += left;
            glyph.y += line;
            batch.glyphs.push_back(glyph);
        }
        batch.text += run.text;
        batch.clusters.insert(batch.clusters.end(), run.clusters.begin(), run.clusters.end());
    }
    return width;
}

PdfText::Run& PdfText::batchOf(PangoFont* font, double scale) {
    for (auto& entry : batches)
        if (entry.first == scale && entry.second.font == font) return entry.second;
    batches.push_back({scale, Run{font, {}, {}, {}}});
    return batches.back().second;
}

void PdfText::flush() {
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (auto& entry : batches) {
        Run& batch = entry.second;
        cairo_save(cr);
        cairo_scale(cr, entry.first, entry.first);
        int count = static_cast<int>(batch.glyphs.size());
        cairo_set_scaled_font(cr, fonts.fontFor(batch.font, batch.glyphs.data(), count));
        cairo_show_text_glyphs(cr, batch.text.data(), static_cast<int>(batch.text.size()),
                               batch.glyphs.data(), count, batch.clusters.data(),
                               static_cast<int>(batch.clusters.size()),
                               static_cast<cairo_text_cluster_flags_t>(0));
        cairo_restore(cr);
    }
    batches.clear();
}
