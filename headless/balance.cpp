#include "headless/balance.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "headless/child_process.h"

namespace inkfront::headless {

namespace {

// The chart's layout, in SVG user units.
constexpr int kPlotBarWidth = 36;
constexpr int kPlotGap = 14;
constexpr int kPlotHeight = 200;
constexpr int kPlotLeft = 56, kPlotRight = 64, kPlotTop = 36, kPlotBottom = 48;
constexpr double kFramesPerSecond = 60.0;

double Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

/// A round upper end for the duration axis (seconds).
double AxisTop(double value) {
    for (double top : {20.0, 40.0, 60.0, 120.0, 180.0, 240.0, 360.0, 600.0, 1200.0})
        if (value <= top) return top;
    return value;
}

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

}  // namespace

std::string BalanceRow::label() const {
    return creative > 0 ? "creative " + std::to_string(creative) : "stage " + std::to_string(stage);
}

std::vector<int> ParseNumberList(const std::string& text) {
    std::vector<int> out;
    std::stringstream parts(text);
    std::string part;
    auto bad = [&] {
        throw std::invalid_argument("expected numbers such as 1-11 or 1,3,5-7, got \"" + text +
                                    "\"");
    };
    auto number = [&](const std::string& s) {
        if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
            bad();
        int v = std::stoi(s);
        if (v < 1) bad();
        return v;
    };
    while (std::getline(parts, part, ',')) {
        auto dash = part.find('-');
        if (dash == std::string::npos) {
            out.push_back(number(part));
            continue;
        }
        int from = number(part.substr(0, dash)), to = number(part.substr(dash + 1));
        if (to < from) bad();
        for (int v = from; v <= to; ++v) out.push_back(v);
    }
    if (out.empty()) bad();
    return out;
}

std::vector<std::string> SimArguments(const BalanceRun& run, const BalanceOptions& options) {
    std::vector<std::string> args{"sim"};
    if (run.creative > 0)
        args.insert(args.end(), {"--creative", std::to_string(run.creative)});
    else
        args.insert(args.end(), {"--stage", std::to_string(run.stage)});
    args.insert(args.end(), {"--policy", options.policy, "--seed", std::to_string(run.seed),
                             "--max-frames", std::to_string(options.maxFrames), "--json"});
    for (const std::string& p : options.prefs) args.insert(args.end(), {"--pref", p});
    return args;
}

LevelResult ParseSimResult(const std::string& jsonLine) {
    nlohmann::json j = nlohmann::json::parse(jsonLine, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("result"))
        throw std::runtime_error("not a result line: " + jsonLine.substr(0, 200));
    try {
        LevelResult r;
        r.stage = j.at("stage").get<int>();
        r.level = j.at("level").get<int>();
        r.result = j.at("result").get<std::string>();
        r.frames = j.at("frames").get<int>();
        r.ownPlaced = j.at("own_placed").get<int>();
        r.ownLost = j.at("own_lost").get<int>();
        r.enemyLost = j.at("enemy_lost").get<int>();
        r.ownCastleHp = j.at("own_castle_hp").get<float>();
        r.enemyCastleHp = j.at("enemy_castle_hp").get<float>();
        r.gaugeSpent = j.at("gauge_spent").get<float>();
        r.errors = j.at("errors").get<std::vector<std::string>>();
        return r;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("bad result line: ") + e.what());
    }
}

std::vector<BalanceOutcome> RunBalance(
    const std::vector<BalanceRun>& runs, const BalanceOptions& options,
    const std::function<void(const BalanceOutcome&, int done)>& progress) {
    std::vector<BalanceOutcome> outcomes(runs.size());
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<size_t> finished;

    auto work = [&] {
        for (size_t i = next++; i < runs.size(); i = next++) {
            BalanceOutcome& o = outcomes[i];
            o.run = runs[i];
            try {
                ChildResult child = RunChild(options.program, SimArguments(runs[i], options));
                if (child.exitCode != 0)
                    o.failure = fmt::format("inkfront sim exited with status {}", child.exitCode);
                else
                    o.result = ParseSimResult(child.out);
            } catch (const std::exception& e) {
                o.failure = e.what();
            }
            std::lock_guard lock(mutex);
            finished.push_back(i);
            ready.notify_one();
        }
    };
    const int jobs = std::clamp(options.jobs, 1, std::max(1, static_cast<int>(runs.size())));
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j) workers.emplace_back(work);
    for (size_t done = 0; done < runs.size();) {
        std::unique_lock lock(mutex);
        ready.wait(lock, [&] { return !finished.empty(); });
        size_t i = finished.front();
        finished.pop_front();
        lock.unlock();
        ++done;
        if (progress) progress(outcomes[i], static_cast<int>(done));
    }
    for (std::thread& t : workers) t.join();
    return outcomes;
}

std::vector<BalanceRow> Summarize(const std::vector<BalanceOutcome>& outcomes) {
    std::vector<BalanceRow> rows;
    std::map<std::pair<int, int>, std::vector<const BalanceOutcome*>> byStage;
    for (const BalanceOutcome& o : outcomes) {
        auto key = std::make_pair(o.run.creative, o.run.creative > 0 ? 0 : o.run.stage);
        if (!byStage.count(key)) {
            BalanceRow row;
            row.stage = o.run.creative > 0 ? 0 : o.run.stage;
            row.creative = o.run.creative;
            rows.push_back(row);
        }
        byStage[key].push_back(&o);
    }
    for (BalanceRow& row : rows) {
        std::vector<int> frames;
        for (const BalanceOutcome* o : byStage[{row.creative, row.stage}]) {
            ++row.runs;
            if (!o->failure.empty()) {
                ++row.failures;
                continue;
            }
            const LevelResult& r = o->result;
            row.wins += r.result == "win";
            frames.push_back(r.frames);
            row.ownPlaced += r.ownPlaced;
            row.ownLost += r.ownLost;
            row.gaugeSpent += r.gaugeSpent;
            row.errors += static_cast<int>(r.errors.size());
        }
        const int done = row.runs - row.failures;
        row.winRate = row.runs > 0 ? static_cast<double>(row.wins) / row.runs : 0;
        row.medianFrames = Median(frames);
        row.worstFrames = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
        if (done > 0) {
            row.ownPlaced /= done;
            row.ownLost /= done;
            row.gaugeSpent /= done;
        }
    }
    return rows;
}

std::string BalanceTable(const std::vector<BalanceRow>& rows) {
    std::string out = fmt::format("{:<12} {:>5} {:>9} {:>14} {:>13} {:>11} {:>9} {:>12} {:>7}\n",
                                  "stage", "runs", "win rate", "median frames", "worst frames",
                                  "own placed", "own lost", "gauge spent", "errors");
    for (const BalanceRow& r : rows) {
        out +=
            fmt::format("{:<12} {:>5} {:>9.2f} {:>14.1f} {:>13} {:>11.1f} {:>9.1f} {:>12.2f} {:>7}",
                        r.label(), r.runs, r.winRate, r.medianFrames, r.worstFrames, r.ownPlaced,
                        r.ownLost, r.gaugeSpent, r.errors);
        if (r.failures > 0) out += fmt::format("  ({} failed to run)", r.failures);
        out += "\n";
    }
    return out;
}

std::string BalanceCsv(const std::vector<BalanceRow>& rows) {
    std::string out =
        "stage,creative,runs,wins,failures,win_rate,median_frames,worst_frames,own_placed,"
        "own_lost,gauge_spent,errors\n";
    for (const BalanceRow& r : rows)
        out += fmt::format("{},{},{},{},{},{:.4f},{:.1f},{},{:.2f},{:.2f},{:.3f},{}\n", r.stage,
                           r.creative, r.runs, r.wins, r.failures, r.winRate, r.medianFrames,
                           r.worstFrames, r.ownPlaced, r.ownLost, r.gaugeSpent, r.errors);
    return out;
}

std::string BalancePlotSvg(const std::vector<BalanceRow>& rows) {
    const int n = static_cast<int>(rows.size());
    const int plotWidth = std::max(1, n) * (kPlotBarWidth + kPlotGap) + kPlotGap;
    const int width = kPlotLeft + plotWidth + kPlotRight;
    const int height = kPlotTop + kPlotHeight + kPlotBottom;
    const int baseY = kPlotTop + kPlotHeight;
    double longest = 0;
    for (const BalanceRow& r : rows) longest = std::max(longest, r.medianFrames / kFramesPerSecond);
    const double secondsTop = AxisTop(longest);

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} "
        "{1}\" "
        "font-family=\"sans-serif\" font-size=\"11\">\n"
        "<rect width=\"{0}\" height=\"{1}\" fill=\"white\"/>\n"
        "<text x=\"{2}\" y=\"20\" font-size=\"13\">Win rate (bars) and median duration (line) per "
        "stage</text>\n",
        width, height, kPlotLeft);
    // Axes and grid: win rate on the left, seconds on the right.
    for (int i = 0; i <= 4; ++i) {
        const double share = i / 4.0;
        const int y = baseY - static_cast<int>(share * kPlotHeight);
        svg += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"#ddd\"/>\n",
                           kPlotLeft, y, kPlotLeft + plotWidth, y);
        svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">{:.2f}</text>\n",
                           kPlotLeft - 6, y + 4, share);
        svg += fmt::format("<text x=\"{}\" y=\"{}\">{:g} s</text>\n", kPlotLeft + plotWidth + 6,
                           y + 4, share * secondsTop);
    }
    svg += fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{0}\" y2=\"{2}\" stroke=\"black\"/>\n",
                       kPlotLeft, kPlotTop, baseY);
    svg += fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\" stroke=\"black\"/>\n",
                       kPlotLeft, baseY, kPlotLeft + plotWidth);
    std::string line;
    for (int i = 0; i < n; ++i) {
        const BalanceRow& r = rows[i];
        const int x = kPlotLeft + kPlotGap + i * (kPlotBarWidth + kPlotGap);
        const int barHeight = static_cast<int>(r.winRate * kPlotHeight + 0.5);
        svg += fmt::format(
            "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#4a90d9\"><title>{}: win "
            "rate "
            "{:.2f}</title></rect>\n",
            x, baseY - barHeight, kPlotBarWidth, barHeight, Escape(r.label()), r.winRate);
        const std::string tick =
            r.creative > 0 ? "C" + std::to_string(r.creative) : std::to_string(r.stage);
        svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n",
                           x + kPlotBarWidth / 2, baseY + 16, tick);
        const double seconds = r.medianFrames / kFramesPerSecond;
        const int y = baseY - static_cast<int>(seconds / secondsTop * kPlotHeight + 0.5);
        line += fmt::format("{}{},{}", line.empty() ? "" : " ", x + kPlotBarWidth / 2, y);
        svg += fmt::format(
            "<circle cx=\"{}\" cy=\"{}\" r=\"3\" fill=\"#d0021b\"><title>{}: median {:.1f} "
            "s</title></circle>\n",
            x + kPlotBarWidth / 2, y, Escape(r.label()), seconds);
    }
    if (!line.empty())
        svg += fmt::format(
            "<polyline points=\"{}\" fill=\"none\" stroke=\"#d0021b\" stroke-width=\"2\"/>\n",
            line);
    svg +=
        fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">stage (C = creative)</text>\n",
                    kPlotLeft + plotWidth / 2, baseY + 36);
    svg += "</svg>\n";
    return svg;
}

}  // namespace inkfront::headless
