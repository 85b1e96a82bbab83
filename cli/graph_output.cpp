#include "cli/graph_output.h"

#include <QByteArray>
#include <iostream>

#include "cli/file_output.h"
#include "engine/text_utils.h"
#include "graph/graph_geometry.h"
#include "graph/graph_series.h"
#include "graph/picture_file.h"
#include "graph/render_graph.h"
#include "graph/stm_file.h"

namespace {

using namespace tavo;
using namespace tavo::graph;

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

PictureFormat formatOf(const std::string& path) {
    return endsWith(lowerAscii(path), ".bmp") ? PictureFormat::Bmp : PictureFormat::Png;
}

// The names the dialog offers for the kind of graph, in its order.
std::vector<std::string> drawableNames(const SimulationModel& m, bool phase) {
    std::vector<std::string> names;
    for (std::size_t k = 1; k <= m.ns && k < m.statename.size() && k < m.ratename.size(); ++k) {
        names.push_back(m.statename[k]);
        names.push_back(m.ratename[k]);
    }
    for (std::size_t k = 1; k <= m.nv && k < m.varparamname.size(); ++k)
        names.push_back(m.varparamname[k]);
    names.emplace_back(kRunstepName);
    if (phase) names.emplace_back(kTimeName);
    return names;
}

void unknownName(const Session& session, const std::string& name, bool phase) {
    const bool vi = isVietnamese(session.language);
    std::cerr << (vi ? "Không có chuỗi giá trị tên " : "No series is named ") << '"' << name
              << "\".\n"
              << (vi ? "Các tên có thể vẽ: " : "Names that can be drawn: ");
    const std::vector<std::string> names = drawableNames(session.model, phase);
    for (std::size_t i = 0; i < names.size(); ++i) std::cerr << (i ? ", " : "") << names[i];
    std::cerr << '\n';
}

std::optional<GraphData> gatherSeries(const Session& session, const GraphRequest& request) {
    GraphData data;
    if (request.phase) {
        data.phaseortime = std::string(kPhaseKind);
        data.param1name = lowerAscii(request.phase->first);
        data.param2name = lowerAscii(request.phase->second);
        for (const std::string* name : {&data.param1name, &data.param2name}) {
            std::optional<TRealArray> values =
                findSeries(session.model, *name, SeriesChoice::PhaseGraph);
            if (!values) {
                unknownName(session, *name, true);
                return std::nullopt;
            }
            (name == &data.param1name ? data.param1value : data.param2value) = std::move(*values);
        }
        return data;
    }
    data.phaseortime = std::string(kTimeKind);
    for (const std::string& name : request.series) {
        std::optional<TRealArray> values = findSeries(session.model, name, SeriesChoice::TimeGraph);
        if (!values) {
            unknownName(session, name, false);
            return std::nullopt;
        }
        data.timegrname.push_back(name);
        data.timegrvalue.push_back(std::move(*values));
    }
    return data;
}

// The offsets that give the asked picture size; the window's default size without one.
bool applySize(const Session& session, const GraphRequest& request, int legendWidth,
               GraphData& data) {
    if (!request.size) return true;
    const std::int64_t h = std::int64_t{request.size->first} - pictureWidth(legendWidth, 0);
    const std::int64_t v = std::int64_t{request.size->second} - pictureHeight(0);
    if (h >= kLeastOffset && h <= kGreatestOffset && v >= kLeastOffset && v <= kGreatestOffset &&
        offsetsAllowed(static_cast<std::int32_t>(v), static_cast<std::int32_t>(h))) {
        data.lastspinv = static_cast<std::int32_t>(v);
        data.lastspinh = static_cast<std::int32_t>(h);
        return true;
    }
    const bool vi = isVietnamese(session.language);
    std::cerr << (vi ? "Không vẽ được đồ thị với kích thước này; kích thước mặc định là "
                     : "A graph cannot be drawn at this size; the default size is ")
              << pictureWidth(legendWidth, 0) << 'x' << pictureHeight(0) << '\n';
    return false;
}

void drawingFailed(const Session& session, bool phase, DrawOutcome outcome) {
    const bool vi = isVietnamese(session.language);
    if (outcome == DrawOutcome::ConstantSeries)
        std::cerr << (vi ? "Không thể vẽ đồ thị pha vì một yếu tố không đổi!"
                         : "Can not draw graph when one component is constant!");
    else if (phase)
        std::cerr << (vi ? "Lỗi vẽ đồ thị pha!" : "Error drawing phase graph!");
    else
        std::cerr << (vi ? "Lỗi vẽ đồ thị thời gian!" : "Error drawing time graph!");
    std::cerr << '\n';
}

}  // namespace

GraphOutcome writeGraph(const Session& session, const GraphRequest& request) {
    std::optional<GraphData> data = gatherSeries(session, request);
    if (!data) return GraphOutcome::BadArguments;
    const bool phase = request.phase.has_value();
    const int legendWidth = phase ? 0 : kFirstLegendWidth;
    if (!applySize(session, request, legendWidth, *data)) return GraphOutcome::BadArguments;
    const RenderedGraph graph = renderGraph(*data, DrawSettings{}, legendWidth);
    if (graph.outcome != DrawOutcome::Drawn) {
        drawingFailed(session, phase, graph.outcome);
        return GraphOutcome::Failed;
    }
    const std::optional<QByteArray> bytes = pictureBytes(graph.picture, formatOf(request.output));
    const bool vi = isVietnamese(session.language);
    if (!bytes) {
        std::cerr << (vi ? "Lỗi lưu tệp!" : "Error saving file!") << '\n';
        return GraphOutcome::Failed;
    }
    return writeOutput(request.output, bytes->toStdString(), vi) ? GraphOutcome::Written
                                                                 : GraphOutcome::Failed;
}
