/*
 * Draws balance rows as SVG text by appending elements to one string. A first pass over the rows
 * collects the distinct stages, which become columns, and the distinct series, which become lines
 * and legend entries, both in order of first appearance. Those lists and the rows then go to the
 * same panel routine three times, each time with another value function and axis top. A series'
 * position in its list picks its colour, so panels and legend agree.
 */
#include "headless/balance_plot.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace inkfront::headless {

namespace {

// The chart's layout, in SVG user units: three panels one above the other, a legend at the
// right.
constexpr int kColumnWidth = 44;
// Divisible by four, so the grid lines of a panel fall on whole units, 40 apart.
constexpr int kPanelHeight = 160;
constexpr int kPanelGap = 48;
// The left margin holds the axis labels, and the bottom one holds the tick texts and the caption,
// placed 16 and 34 units below the lowest base line.
constexpr int kLeft = 56, kTop = 36, kBottom = 40, kLegendWidth = 190;
constexpr double kFramesPerSecond = 60.0;
// Colours repeat from the ninth series on, as the index is taken modulo the array size.
constexpr std::array<std::string_view, 8> kColours = {"#d0021b", "#f5a623", "#4a90d9", "#417505",
                                                      "#9013fe", "#8b572a", "#50e3c2", "#4a4a4a"};

/// A round upper end for the duration axis (seconds).
double AxisTop(double value) {
    // The first step that is large enough wins: 75 seconds gives 120. Zero gives 20, so Panel
    // never divides by a zero top. Beyond the last step the value itself is the top.
    for (double top : {20.0, 40.0, 60.0, 120.0, 180.0, 240.0, 360.0, 600.0, 1200.0})
        if (value <= top) return top;
    return value;
}

// Meant for text between tags. Quotes pass unchanged, so the result does not suit attribute
// values.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

/// The place of `value` in `list`, added at the end when it is new.
size_t IndexOf(std::vector<std::string>& list, const std::string& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) return static_cast<size_t>(it - list.begin());
    list.push_back(value);
    return list.size() - 1;
}

/// One panel: grid and axis labels from 0 to `top`, then one line per series.
std::string Panel(const std::vector<BalanceRow>& rows, const std::vector<std::string>& stages,
                  const std::vector<std::string>& series, int panelTop, double top,
                  const char* title, const char* unit, double (*value)(const BalanceRow&)) {
    const int width = static_cast<int>(stages.size()) * kColumnWidth;
    // SVG y grows downward, so the base line has the larger y and values are subtracted from it.
    const int baseY = panelTop + kPanelHeight;
    std::string svg = fmt::format("<text x=\"{}\" y=\"{}\" font-size=\"12\">{}</text>\n", kLeft,
                                  panelTop - 8, title);
    for (int i = 0; i <= 4; ++i) {
        const int y = baseY - i * kPanelHeight / 4;
        svg += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"#ddd\"/>\n",
                           kLeft, y, kLeft + width, y);
        // The g format drops trailing zeros: a top of 1 is labelled 0, 0.25, 0.5, 0.75 and 1.
        svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">{:g}{}</text>\n", kLeft - 6,
                           y + 4, top * i / 4, unit);
    }
    svg += fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{0}\" y2=\"{2}\" stroke=\"black\"/>\n",
                       kLeft, panelTop, baseY);
    for (size_t k = 0; k < series.size(); ++k) {
        const std::string_view colour = kColours[k % kColours.size()];
        std::string line;
        // Points join in row order, not sorted by column, so the order of the rows decides how the
        // line runs.
        for (const BalanceRow& r : rows) {
            if (SeriesLabel(r) != series[k]) continue;
            // The label is always found, because the caller built `stages` from these same rows.
            const size_t column = static_cast<size_t>(
                std::find(stages.begin(), stages.end(), r.label()) - stages.begin());
            const int x = kLeft + static_cast<int>(column) * kColumnWidth + kColumnWidth / 2;
            const double v = value(r);
            // Adding 0.5 before the cast rounds to the nearest unit. In the top panel, with its
            // base at 196, a win rate of 0.75 is 120 units high and lands at y 76.
            const int y = baseY - static_cast<int>(v / top * kPanelHeight + 0.5);
            line += fmt::format("{}{},{}", line.empty() ? "" : " ", x, y);
            // The circle keeps a series with a single point visible, since a polyline needs two
            // points to show. Its title element carries the exact value as a tooltip.
            svg += fmt::format(
                "<circle cx=\"{}\" cy=\"{}\" r=\"3\" fill=\"{}\"><title>{} {}: {:.2f}{}</title>"
                "</circle>\n",
                x, y, colour, Escape(r.label()), Escape(series[k]), v, unit);
        }
        svg += fmt::format(
            "<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2\"/>\n", line,
            colour);
    }
    return svg;
}

double WinRate(const BalanceRow& r) {
    return r.winRate;
}
double MedianSeconds(const BalanceRow& r) {
    return r.medianFrames / kFramesPerSecond;
}
double UnspawnedRuns(const BalanceRow& r) {
    return r.tentsUnspawnedRuns;
}

}  // namespace

std::string BalancePlotSvg(const std::vector<BalanceRow>& rows) {
    std::vector<std::string> stages, ticks, series;
    double longest = 0;
    for (const BalanceRow& r : rows) {
        // `stages` and `ticks` grow in step, so the returned index equals the tick count only when
        // the label has just been added.
        if (IndexOf(stages, r.label()) == ticks.size())
            ticks.push_back(r.creative > 0 ? "C" + std::to_string(r.creative)
                                           : std::to_string(r.stage));
        IndexOf(series, SeriesLabel(r));
        longest = std::max(longest, MedianSeconds(r));
    }
    // At least one column is assumed, so an empty summary still gets a plot area.
    const int plotWidth = std::max<int>(1, static_cast<int>(stages.size())) * kColumnWidth;
    const int width = kLeft + plotWidth + kLegendWidth;
    const int middleTop = kTop + kPanelHeight + kPanelGap;
    // With the present constants the panels start at 36, 244 and 452, and the image is 652 units
    // high.
    const int lowerTop = middleTop + kPanelHeight + kPanelGap;
    const int height = lowerTop + kPanelHeight + kBottom;

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} "
        "{1}\" font-family=\"sans-serif\" font-size=\"11\">\n"
        "<rect width=\"{0}\" height=\"{1}\" fill=\"white\"/>\n",
        width, height);
    // Shares use a fixed top of 1, which keeps charts comparable; only the duration axis follows
    // the data.
    svg += Panel(rows, stages, series, kTop, 1.0, "Win rate per stage", "", WinRate);
    svg += Panel(rows, stages, series, middleTop, AxisTop(longest), "Median duration per stage",
                 " s", MedianSeconds);
    svg += Panel(rows, stages, series, lowerTop, 1.0,
                 "Runs in which a tent fell before its first spawn", "", UnspawnedRuns);
    const int baseY = lowerTop + kPanelHeight;
    // Stage ticks appear once, under the lowest panel, using the same column centres as the points
    // in Panel.
    for (size_t i = 0; i < ticks.size(); ++i)
        svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n",
                           kLeft + static_cast<int>(i) * kColumnWidth + kColumnWidth / 2,
                           baseY + 16, ticks[i]);
    svg +=
        fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">stage (C = creative)</text>\n",
                    kLeft + plotWidth / 2, baseY + 34);
    // Legend entries follow series order and the same modulo as Panel; changing one without the
    // other would mismatch the colours.
    for (size_t k = 0; k < series.size(); ++k) {
        const int y = kTop + static_cast<int>(k) * 18;
        svg += fmt::format(
            "<rect x=\"{}\" y=\"{}\" width=\"14\" height=\"4\" fill=\"{}\"/>\n<text x=\"{}\" "
            "y=\"{}\">{}</text>\n",
            kLeft + plotWidth + 16, y, kColours[k % kColours.size()], kLeft + plotWidth + 36, y + 6,
            Escape(series[k]));
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace inkfront::headless
