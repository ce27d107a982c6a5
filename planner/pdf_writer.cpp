// The drawing of the plan with Cairo's PDF surface and Pango. Every measure comes from
// the plan, in hundredths of a millimetre, which the page's transform turns into points;
// text is placed as the style sheet of print.htm places it, so that a browser's print of
// that file and this one match.
#include "planner/pdf_writer.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "planner/month_grid.h"
#include "planner/paper.h"
#include "planner/pdf_text.h"

namespace {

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

class Drawer {
public:
    Drawer(const SheetPlan& plan, const PdfSettings& settings, PdfResult& result)
        : plan(plan), settings(settings), result(result), sheet(plan.geometry) {}

    ~Drawer() {
        typeset.reset(); // before the surface it draws on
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
        typeset->prepare(texts(), sheet.fontSize);
        if (!settings.twoUp) {
            for (std::size_t at = 0; at < plan.sheets.size() && ok(); ++at)
                drawPage(static_cast<int>(at), -1);
        } else {
            // Page k holds sheets k and k + pages: the right halves' pile, cut off and
            // laid under the left's, continues it. For both sides the piles start on a
            // front, and a back, turned over the page's short edge, lies behind its front
            // with its halves swapped.
            int pages = static_cast<int>((plan.sheets.size() + 1) / 2);
            if (plan.options.duplex && pages % 2 != 0) ++pages;
            for (int at = 0; at < pages && ok(); ++at) {
                bool back = plan.options.duplex && at % 2 != 0;
                drawPage(back ? at + pages : at, back ? at : at + pages);
            }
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
        const PdfType& style = typeset->type(sheet.fontSize, false);
        for (const std::string& shown : texts())
            if (!typeset->fits(shown, style)) break;
        return ok();
    }

private:
    // Every letter the plan's texts have: the languages' names, the headings, the
    // digits, the events.
    std::vector<std::string> texts() const {
        std::vector<std::string> texts = {title(), "W+0123456789"};
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            texts.push_back(plan.language().weekdays[weekday]);
            texts.push_back(plan.language().gridWeekday(weekday));
        }
        for (const PlanSheet& planned : plan.sheets) {
            texts.push_back(heading(planned.month));
            for (const PlanLine& line : planned.lines)
                if (!line.events.empty()) texts.push_back(line.events);
        }
        return texts;
    }

    static double points(double units) { return units / kUnitsPerPoint; }

    // Draws on `made` in hundredths of a millimetre.
    void start(cairo_surface_t* made) {
        surface = made;
        cr = cairo_create(surface);
        cairo_scale(cr, 1 / kUnitsPerPoint, 1 / kUnitsPerPoint);
        typeset = std::make_unique<PdfText>(cr, kUnitsPerPoint, plan.language().tag);
    }

    // Whether all went well so far; a text without a font is noted as the failure.
    bool ok() {
        if (result.failure == PdfFailure::kNone && !typeset->missing().empty()) {
            result.failure = PdfFailure::kNoFont;
            result.detail = typeset->missing();
        }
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

    // One page: a sheet, or two side by side (-1, or one past the last: that half
    // blank), labelled by the earlier of the two.
    void drawPage(int left, int right) {
        int count = static_cast<int>(plan.sheets.size());
        int named = right >= 0 && right < left ? right : left;
        const PlanSheet& first = plan.sheets[named];
        std::string label = first.kind == SheetKind::kOverview ? title() : heading(first.month);
        cairo_pdf_surface_set_page_label(surface, label.c_str());
        // Each sheet in the middle of its half.
        double half = pageWidth / (settings.twoUp ? 2 : 1);
        double inset = (half - sheet.paper.width) / 2;
        if (left < count) drawSheet(left, inset);
        if (right >= 0 && right < count) drawSheet(right, half + inset);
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
        const PlanSheet& planned = plan.sheets[index];
        if (planned.kind == SheetKind::kOverview)
            drawOverview(planned, index);
        else
            drawMonth(planned, index);
        typeset->flush();
        cairo_restore(cr);
    }

    void box(double left, double top, double right, double bottom) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        cairo_fill(cr);
    }

    // What is drawn between the two is a link to the sheet `target` (none for -1): its
    // area is what is drawn, which Cairo measures on the page itself (a rectangle given
    // in the tag is taken in another space by one Cairo release than by the next).
    void beginLink(int target) {
        if (target < 0) return;
        typeset->flush();
        std::string attributes = "dest='" + sheetName(target) + "'";
        cairo_tag_begin(cr, CAIRO_TAG_LINK, attributes.c_str());
    }
    void endLink(int target) {
        if (target < 0) return;
        typeset->flush();
        cairo_tag_end(cr, CAIRO_TAG_LINK);
    }

    // The sheet's heading, its destination, linked to the overview when there is one.
    void drawHeading(const std::string& text, int index, int target) {
        const PdfType& style = typeset->type(sheet.headingFontSize, true);
        std::string name = "name='" + sheetName(index) + "'";
        typeset->flush();
        cairo_tag_begin(cr, CAIRO_TAG_DEST, name.c_str());
        beginLink(target);
        typeset->show(text, style, sheet.left + page->shift,
                      PdfText::baselineIn(style, sheet.top, sheet.headingHeight / style.size),
                      Align::kLeft);
        endLink(target);
        typeset->flush();
        cairo_tag_end(cr, CAIRO_TAG_DEST);
    }

    void drawMonth(const PlanSheet& planned, int index) {
        page = &planned;
        drawHeading(heading(planned.month), index, plan.overview);
        for (const PlanGrid& grid : planned.grids)
            drawGrid(grid, sheet.mini);
        const PdfType& regular = typeset->type(sheet.fontSize, false);
        const PdfType& bold = typeset->type(sheet.fontSize, true);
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
            const PdfType& style = marked ? bold : regular;
            double baseline =
                PdfText::baselineIn(regular, lineTop(regular, line.y), kDayLineHeight);
            if (line.week > 0) {
                char label[16];
                std::snprintf(label, sizeof label, "W%02d", line.week);
                typeset->show(label, regular, left, baseline, Align::kLeft);
            }
            typeset->show(std::to_string(line.day), style, dayRight, baseline, Align::kRight);
            typeset->show(plan.language().weekdays[line.weekday], style, weekdayLeft, baseline,
                          Align::kLeft);
            int thickness = marked ? sheet.weekendRule : sheet.rule;
            box(ruleLeft, line.y - thickness, ruleRight, line.y);
            drawEvents(line, ruleLeft, line.y - thickness);
        }
    }

    // The top of a line of `type` in a day's cell whose content ends at `bottom`, as the
    // style sheet sets it: its line box above the cell's padding.
    static double lineTop(const PdfType& type, double bottom) {
        return bottom - kTextAboveRule - kDayLineHeight * type.size;
    }

    // A day's events at the start of its rule, above it as the style sheet's box stands on
    // it, and kept within that box's half of the rule as the browser's overflow is.
    void drawEvents(const PlanLine& line, double left, double bottom) {
        if (line.events.empty() && line.eventsLeftOut == 0) return;
        const PdfType& style = typeset->type(sheet.eventsFontSize, false);
        double top = lineTop(style, bottom);
        std::string text = line.events;
        if (line.eventsLeftOut > 0) text += " +" + std::to_string(line.eventsLeftOut);
        typeset->flush();
        cairo_save(cr);
        cairo_rectangle(cr, left, top, sheet.eventsWidth, bottom - top);
        cairo_clip(cr);
        typeset->show(text, style, left, PdfText::baselineIn(style, top, kDayLineHeight),
                      Align::kLeft);
        typeset->flush();
        cairo_restore(cr);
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
        const PdfType& titleStyle = typeset->type(geometry.titleFontSize, true);
        typeset->show(heading(grid.month), titleStyle, x, PdfText::baselineIn(titleStyle, y, 1),
                      Align::kLeft);
        const PdfType& regular = typeset->type(geometry.fontSize, false);
        const PdfType& bold = typeset->type(geometry.fontSize, true);
        auto centre = [&](int column) {
            return x + geometry.weekColumn + (column + 0.5) * geometry.cellWidth;
        };
        auto baseline = [&](int row) {
            double top = y + geometry.titleHeight + row * geometry.rowHeight;
            return PdfText::baselineIn(regular, top + (geometry.rowHeight - regular.size) / 2, 1);
        };
        for (int column = 0; column < kDaysPerWeek; ++column) {
            int weekday = columnWeekday(grid, column);
            typeset->show(plan.language().gridWeekday(weekday),
                          plan.isWeekend(weekday) ? bold : regular, centre(column), baseline(0),
                          Align::kCentre);
        }
        for (int row = 0; row < grid.rows && plan.options.weekNumbers; ++row)
            typeset->show(std::to_string(grid.weeks[row]), regular, x + geometry.weekColumn / 2.0,
                          baseline(row + 1), Align::kCentre);
        for (int day = 1; day <= daysOf(grid.month) && ok(); ++day) {
            int column = gridColumn(grid, day);
            bool marked =
                plan.isWeekend(columnWeekday(grid, column)) || (placed.daysOff >> day & 1u) != 0;
            double width =
                typeset->show(std::to_string(day), marked ? bold : regular, centre(column),
                              baseline(gridRow(grid, day) + 1), Align::kCentre);
            if (placed.daysWithEvents >> day & 1u)
                underline(centre(column), width, baseline(gridRow(grid, day) + 1), regular);
        }
        endLink(placed.target);
    }

    // A day with events in a grid, as a browser underlines text: a rule a fifteenth of
    // the type's size thick, a tenth of it below the baseline.
    void underline(double centre, double width, double baseline, const PdfType& type) {
        double below = baseline + type.size / 10;
        box(centre - width / 2, below, centre + width / 2, below + type.size / 15);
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
    std::unique_ptr<PdfText> typeset;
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
