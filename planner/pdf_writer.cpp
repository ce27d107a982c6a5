// The drawing of the plan with Cairo's PDF surface and Pango. Every measure comes from
// the plan, in hundredths of a millimetre, which the page's transform turns into points;
// text is placed as the style sheet of print.htm places it, so that a browser's print of
// that file and this one match.
#include "planner/pdf_writer.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <utility>
#include <vector>

#include "planner/month_grid.h"
#include "planner/paper.h"

namespace {

// One family for Latin, Greek and Cyrillic; fontconfig adds a face for other scripts,
// the one for the planner's language (Noto Sans CJK JP for Japanese, say).
constexpr char kFamily[] = "DejaVu Sans";
// The style sheet's units: a point is 2540 / 72 hundredths of a millimetre.
constexpr double kUnitsPerPoint = 2540.0 / 72.0;
// The style sheet's line-height for a day's text, and its space below the text.
constexpr double kDayLineHeight = 1.1;
constexpr int kTextAboveRule = 50;

cairo_status_t writeOut(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<PageOutput*>(closure);
    return out->write(reinterpret_cast<const char*>(data), length) ? CAIRO_STATUS_SUCCESS
                                                                   : CAIRO_STATUS_WRITE_ERROR;
}

enum class Align { kLeft, kRight, kCentre };

// A type: its size in tenths of a point and its weight, with the font's own ascent and
// descent, which place a line box's baseline as a browser places it.
struct Type {
    PangoFontDescription* font;
    double size; // em, in hundredths of a millimetre
    double ascent;
    double descent;
};

class Drawer {
public:
    Drawer(const SheetPlan& plan, const PdfSettings& settings, PdfResult& result)
        : plan(plan), settings(settings), result(result), sheet(plan.geometry) {}

    ~Drawer() {
        for (auto& entry : laid)
            g_object_unref(entry.second.layout);
        for (auto& entry : types)
            pango_font_description_free(entry.second.font);
        if (layout) g_object_unref(layout);
        if (context) g_object_unref(context);
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }

    bool draw(PageOutput& out) {
        PaperSize size = sheet.paper;
        if (settings.twoUp && !twoUpPaperOf(plan.options.paper, size)) {
            result.failure = PdfFailure::kDrawing;
            result.detail = "no paper holds two of these sheets";
            return false;
        }
        pageWidth = size.width;
        pageHeight = size.height;
        double across = points(pageWidth), down = points(pageHeight);
        // A tablet's page is its screen to the pixel, which hundredths of a millimetre
        // are not.
        Screen screen = screenOf(plan.options.paper);
        if (screen.ppi > 0 && !settings.twoUp) {
            across = screen.pixelsAcross * 72.0 / screen.ppi;
            down = screen.pixelsDown * 72.0 / screen.ppi;
        }
        start(cairo_pdf_surface_create_for_stream(writeOut, &out, across, down));
        describe();
        if (!settings.twoUp) {
            for (std::size_t at = 0; at < plan.sheets.size() && ok(); ++at)
                drawPage(static_cast<int>(at), -1);
        } else {
            int half = static_cast<int>((plan.sheets.size() + 1) / 2);
            for (int at = 0; at < half && ok(); ++at)
                drawPage(at, at + half < static_cast<int>(plan.sheets.size()) ? at + half : -2);
        }
        if (ok()) outline();
        cairo_surface_finish(surface);
        cairo_status_t status = cairo_surface_status(surface);
        if (result.failure == PdfFailure::kNone && status != CAIRO_STATUS_SUCCESS) {
            result.failure =
                status == CAIRO_STATUS_WRITE_ERROR ? PdfFailure::kNotWritten : PdfFailure::kDrawing;
            result.detail = cairo_status_to_string(status);
        }
        return result.failure == PdfFailure::kNone;
    }

    // Whether every text of the plan has a font for its letters, drawing nothing.
    bool check() {
        start(cairo_pdf_surface_create_for_stream(nullptr, nullptr, 1, 1));
        std::vector<std::string> texts = {title(), "W0123456789"};
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            texts.push_back(plan.language().weekdays[weekday]);
            texts.push_back(plan.language().gridWeekday(weekday));
        }
        for (const PlanSheet& planned : plan.sheets) {
            texts.push_back(heading(planned.month));
            for (const PlanLine& line : planned.lines)
                if (!line.events.empty()) texts.push_back(line.events);
        }
        const Type& style = type(sheet.fontSize, false);
        for (const std::string& text : texts)
            if (!set(text, style)) return false;
        return true;
    }

private:
    static double points(double units) { return units / kUnitsPerPoint; }

    // Draws on `made` in hundredths of a millimetre, type laid out without hinting so
    // that it goes where it is measured to go.
    void start(cairo_surface_t* made) {
        surface = made;
        cr = cairo_create(surface);
        cairo_scale(cr, 1 / kUnitsPerPoint, 1 / kUnitsPerPoint);
        context = pango_cairo_create_context(cr);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        // The language picks a script's regional face: Japanese, Simplified or Traditional.
        pango_context_set_language(context,
                                   pango_language_from_string(plan.language().tag.c_str()));
        layout = pango_layout_new(context);
    }

    bool ok() const {
        return result.failure == PdfFailure::kNone && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    }

    std::string heading(const PlanMonth& month) const {
        return plan.language().beforeYear[month.month] + std::to_string(month.year) +
               plan.language().afterYear[month.month];
    }

    std::string title() const { return heading(plan.first) + " - " + heading(plan.last); }

    static std::string sheetName(int index) { return "s" + std::to_string(index); }

    // The document's title, and its date: SOURCE_DATE_EPOCH's when asked, so that the
    // same input gives the same bytes.
    void describe() {
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title().c_str());
        if (settings.creationTime >= 0) {
            std::time_t seconds = static_cast<std::time_t>(settings.creationTime);
            std::tm utc{};
            gmtime_r(&seconds, &utc);
            char date[32];
            std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%SZ", &utc);
            cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date);
            cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, date);
        }
    }

    // One page: a sheet, or two side by side (-2: the right half blank).
    void drawPage(int left, int right) {
        const PlanSheet& first = plan.sheets[left];
        std::string label = first.kind == SheetKind::kOverview ? title() : heading(first.month);
        cairo_pdf_surface_set_page_label(surface, label.c_str());
        // Each sheet in the middle of its half.
        double half = pageWidth / (settings.twoUp ? 2 : 1);
        double inset = (half - sheet.paper.width) / 2;
        drawSheet(left, inset);
        if (right >= 0) drawSheet(right, half + inset);
        if (settings.twoUp) cutMarks();
        cairo_show_page(cr);
    }

    // Where the cut goes, down the middle: short marks in the margins at top and bottom.
    void cutMarks() {
        double middle = pageWidth / 2;
        box(middle - 10, 0, middle + 10, 600);
        box(middle - 10, pageHeight - 600, middle + 10, pageHeight);
    }

    void drawSheet(int index, double offset) {
        cairo_save(cr);
        cairo_translate(cr, offset, 0);
        pango_cairo_update_layout(cr, layout);
        const PlanSheet& planned = plan.sheets[index];
        if (planned.kind == SheetKind::kOverview)
            drawOverview(planned, index);
        else
            drawMonth(planned, index);
        cairo_restore(cr);
        pango_cairo_update_layout(cr, layout);
    }

    void box(double left, double top, double right, double bottom) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        cairo_fill(cr);
    }

    const Type& type(int tenths, bool bold) {
        auto key = std::make_pair(tenths, bold);
        auto found = types.find(key);
        if (found != types.end()) return found->second;
        Type made{};
        made.font = pango_font_description_new();
        pango_font_description_set_family(made.font, kFamily);
        pango_font_description_set_weight(made.font,
                                          bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        made.size = tenths / 10.0 * kUnitsPerPoint;
        pango_font_description_set_absolute_size(made.font, made.size * PANGO_SCALE);
        // The primary font's line, as a browser's line box takes it: a layout's, since
        // the context's metrics are of its device space, not of the page's.
        pango_layout_set_font_description(layout, made.font);
        pango_layout_set_text(layout, "x", 1);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        made.ascent = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
        made.descent = logical.height / double(PANGO_SCALE) - made.ascent;
        return types.emplace(key, made).first->second;
    }

    // The baseline of a line box `lineHeight` em tall whose top is at `top`: the font's
    // ascent and descent centred in it, as a browser sets a line.
    static double baselineIn(const Type& type, double top, double lineHeight) {
        return top + (lineHeight * type.size - type.ascent - type.descent) / 2 + type.ascent;
    }

    // Sets `text`; false, with the failure noted, when a letter has no font.
    // A text laid out in a type, once: a planner sets the same few texts (day numbers,
    // weekday names) thousands of times.
    struct Laid {
        PangoLayout* layout;
        double width;
        double baseline; // below the layout's top
    };

    // `text` in `style`; null, with the failure noted, when a letter has no font.
    const Laid* set(const std::string& text, const Type& style) {
        auto key = std::make_pair(style.font, text);
        auto found = laid.find(key);
        if (found != laid.end()) return &found->second;
        PangoLayout* made = pango_layout_new(context);
        pango_layout_set_font_description(made, style.font);
        pango_layout_set_text(made, text.c_str(), static_cast<int>(text.size()));
        if (pango_layout_get_unknown_glyphs_count(made) != 0) {
            g_object_unref(made);
            result.failure = PdfFailure::kNoFont;
            result.detail = text;
            return nullptr;
        }
        PangoRectangle logical;
        pango_layout_get_extents(made, nullptr, &logical);
        Laid entry{made, logical.width / double(PANGO_SCALE),
                   pango_layout_get_baseline(made) / double(PANGO_SCALE)};
        return &laid.emplace(key, entry).first->second;
    }

    // `text` in `style`, on the baseline, left of, right of or centred on `x`; its width.
    double show(const std::string& text, const Type& style, double x, double baseline,
                Align align) {
        const Laid* shown = text.empty() ? nullptr : set(text, style);
        if (!shown) return 0;
        double shift = align == Align::kLeft    ? 0
                       : align == Align::kRight ? shown->width
                                                : shown->width / 2;
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, x - shift, baseline - shown->baseline);
        pango_cairo_show_layout(cr, shown->layout);
        return shown->width;
    }

    // What is drawn between the two is a link to the sheet `target` (none for -1): its
    // area is what is drawn, which Cairo measures on the page itself (a rectangle given
    // in the tag is taken in another space by one Cairo release than by the next).
    void beginLink(int target) {
        if (target < 0) return;
        std::string attributes = "dest='" + sheetName(target) + "'";
        cairo_tag_begin(cr, CAIRO_TAG_LINK, attributes.c_str());
    }
    void endLink(int target) {
        if (target >= 0) cairo_tag_end(cr, CAIRO_TAG_LINK);
    }

    // The sheet's heading, its destination, linked to the overview when there is one.
    void drawHeading(const std::string& text, int index, int target) {
        const Type& style = type(sheet.headingFontSize, true);
        std::string name = "name='" + sheetName(index) + "'";
        cairo_tag_begin(cr, CAIRO_TAG_DEST, name.c_str());
        beginLink(target);
        show(text, style, sheet.left + page->shift,
             baselineIn(style, sheet.top, sheet.headingHeight / style.size), Align::kLeft);
        endLink(target);
        cairo_tag_end(cr, CAIRO_TAG_DEST);
    }

    void drawMonth(const PlanSheet& planned, int index) {
        page = &planned;
        drawHeading(heading(planned.month), index, plan.overview);
        for (const PlanGrid& grid : planned.grids)
            drawGrid(grid, sheet.mini);
        const Type& regular = type(sheet.fontSize, false);
        const Type& bold = type(sheet.fontSize, true);
        double left = sheet.left + planned.shift;
        double dayRight = left + sheet.weekColumn + sheet.dayColumn;
        double weekdayLeft = dayRight + sheet.dayGap;
        double ruleLeft = sheet.ruleLeft() + planned.shift;
        double ruleRight = sheet.ruleRight() + planned.shift;
        for (const PlanLine& line : planned.lines) {
            if (!ok()) return;
            if (line.day == 0) {
                box(left, line.y - sheet.rule, ruleRight, line.y);
                continue;
            }
            bool marked = line.weekend || line.dayOff;
            const Type& style = marked ? bold : regular;
            double top = line.y - kTextAboveRule - kDayLineHeight * regular.size;
            double baseline = baselineIn(regular, top, kDayLineHeight);
            if (line.week > 0) {
                char label[16];
                std::snprintf(label, sizeof label, "W%02d", line.week);
                show(label, regular, left, baseline, Align::kLeft);
            }
            show(std::to_string(line.day), style, dayRight, baseline, Align::kRight);
            show(plan.language().weekdays[line.weekday], style, weekdayLeft, baseline,
                 Align::kLeft);
            int thickness = marked ? sheet.weekendRule : sheet.rule;
            box(ruleLeft, line.y - thickness, ruleRight, line.y);
        }
    }

    void drawOverview(const PlanSheet& planned, int index) {
        page = &planned;
        std::string years = std::to_string(plan.overviewYears[0]);
        if (plan.overviewYears[1] != plan.overviewYears[0])
            years += " - " + std::to_string(plan.overviewYears[1]);
        drawHeading(years, index, -1);
        for (const PlanGrid& grid : planned.grids)
            drawGrid(grid, sheet.overview);
    }

    // A month's small grid, as the style sheet sets one: its heading at the top left,
    // each other row's text centred in its cells.
    void drawGrid(const PlanGrid& placed, const GridGeometry& geometry) {
        const MonthGrid& grid = placed.grid;
        double x = placed.x + page->shift, y = placed.y;
        // The whole grid leads to its month.
        beginLink(placed.target);
        const Type& titleStyle = type(geometry.titleFontSize, true);
        show(heading(grid.month), titleStyle, x, baselineIn(titleStyle, y, 1), Align::kLeft);
        const Type& regular = type(geometry.fontSize, false);
        const Type& bold = type(geometry.fontSize, true);
        auto centre = [&](int column) {
            return x + geometry.weekColumn + (column + 0.5) * geometry.cellWidth;
        };
        auto baseline = [&](int row) {
            double top = y + geometry.titleHeight + row * geometry.rowHeight;
            return baselineIn(regular, top + (geometry.rowHeight - regular.size) / 2, 1);
        };
        for (int column = 0; column < kDaysPerWeek; ++column) {
            int weekday = columnWeekday(grid, column);
            show(plan.language().gridWeekday(weekday), plan.isWeekend(weekday) ? bold : regular,
                 centre(column), baseline(0), Align::kCentre);
        }
        for (int row = 0; row < grid.rows && plan.options.weekNumbers; ++row)
            show(std::to_string(grid.weeks[row]), regular, x + geometry.weekColumn / 2.0,
                 baseline(row + 1), Align::kCentre);
        for (int day = 1; day <= daysOf(grid.month) && ok(); ++day) {
            int column = gridColumn(grid, day);
            bool marked =
                plan.isWeekend(columnWeekday(grid, column)) || (placed.daysOff >> day & 1u) != 0;
            show(std::to_string(day), marked ? bold : regular, centre(column),
                 baseline(gridRow(grid, day) + 1), Align::kCentre);
        }
        endLink(placed.target);
    }

    // The twelve months, each leading to its first sheet.
    void outline() {
        for (std::size_t at = 0; at < plan.sheets.size(); ++at) {
            const PlanSheet& planned = plan.sheets[at];
            if (planned.kind != SheetKind::kMonth || planned.continued) continue;
            std::string dest = "dest='" + sheetName(static_cast<int>(at)) + "'";
            cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT,
                                          heading(planned.month).c_str(), dest.c_str(),
                                          static_cast<cairo_pdf_outline_flags_t>(0));
        }
    }

    const SheetPlan& plan;
    const PdfSettings& settings;
    PdfResult& result;
    const SheetGeometry& sheet;
    const PlanSheet* page = nullptr; // the sheet being drawn
    double pageWidth = 0;
    double pageHeight = 0;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    PangoContext* context = nullptr;
    PangoLayout* layout = nullptr;
    std::map<std::pair<int, bool>, Type> types;
    std::map<std::pair<const PangoFontDescription*, std::string>, Laid> laid;
};

} // namespace

extern "C" __attribute__((visibility("default"))) bool monthwrightCheckPdf(const SheetPlan& plan,
                                                                           PdfResult& result) {
    result = PdfResult{};
    PdfSettings settings;
    return Drawer(plan, settings, result).check();
}

extern "C" __attribute__((visibility("default"))) bool
monthwrightWritePdf(const SheetPlan& plan, const PdfSettings& settings, PageOutput& out,
                    PdfResult& result) {
    result = PdfResult{};
    return Drawer(plan, settings, result).draw(out);
}
