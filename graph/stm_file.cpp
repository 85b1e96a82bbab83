#include "graph/stm_file.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tavo::graph {

namespace {

// The shortest forms of the stream: a number or a text takes at least a tag and a byte.
constexpr std::uint64_t kLeastValueBytes = 2;
constexpr std::uint64_t kLeastNameBytes = 2;

bool fitsInteger(std::size_t count) {
    return count <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
}

class StmWriter {
  public:
    StmWriter(Bytes& sink, const ValueCallback& beforeValue)
        : writer_(sink), beforeValue_(beforeValue) {}

    void text(std::string_view value) { writer_.WriteString(value); }
    void integer(std::int32_t value) {
        tick();
        writer_.WriteInteger(value);
    }
    void numbers(const TRealArray& values, std::size_t from) {
        for (std::size_t i = from; i < values.size(); ++i) {
            tick();
            writer_.WriteFloat(values[i]);
        }
    }

  private:
    void tick() {
        if (beforeValue_) beforeValue_();
    }
    TWriter writer_;
    const ValueCallback& beforeValue_;
};

bool timeSeriesWritable(const GraphData& data) {
    if (data.timegrname.empty() || data.timegrname.size() != data.timegrvalue.size()) return false;
    if (!fitsInteger(data.timegrname.size())) return false;
    const std::size_t length = data.timegrvalue.front().size();
    if (length == 0 || !fitsInteger(length)) return false;
    for (const TRealArray& series : data.timegrvalue)
        if (series.size() != length) return false;
    return true;
}

bool phaseSeriesWritable(const GraphData& data) {
    return !data.param1value.empty() && !data.param2value.empty() &&
           fitsInteger(data.param1value.size()) && fitsInteger(data.param2value.size());
}

class StmParser {
  public:
    StmParser(std::span<const std::uint8_t> bytes, const ValueCallback& beforeValue)
        : bytes_(bytes), reader_(bytes), beforeValue_(beforeValue) {}

    std::string text() { return reader_.ReadString(); }
    std::int32_t integer() {
        tick();
        return reader_.ReadInteger();
    }
    double number() {
        tick();
        return reader_.ReadFloat();
    }
    std::size_t valueStart() const { return reader_.valueStart(); }
    // Whether `count` items of at least `each` bytes can still follow.
    bool fits(std::uint64_t count, std::uint64_t each) const {
        return count <= (bytes_.size() - reader_.position()) / each;
    }

  private:
    void tick() {
        if (beforeValue_) beforeValue_();
    }
    std::span<const std::uint8_t> bytes_;
    TReader reader_;
    const ValueCallback& beforeValue_;
};

bool readTime(StmParser& in, GraphData& data) {
    const std::int32_t lastSeries = in.integer();
    const std::int32_t lastStep = in.integer();
    if (lastSeries < 0 || lastStep < 0) return false;
    const std::uint64_t seriesCount = static_cast<std::uint64_t>(lastSeries) + 1;
    const std::uint64_t valueCount = static_cast<std::uint64_t>(lastStep) + 1;
    if (!in.fits(valueCount, kLeastValueBytes)) return false;
    if (!in.fits(seriesCount, kLeastNameBytes + valueCount * kLeastValueBytes)) return false;
    data.timegrname.reserve(seriesCount);
    data.timegrvalue.reserve(seriesCount);
    for (std::uint64_t i = 0; i < seriesCount; ++i) {
        data.timegrname.push_back(in.text());
        TRealArray& values = data.timegrvalue.emplace_back();
        values.reserve(valueCount);
        for (std::uint64_t u = 0; u < valueCount; ++u) values.push_back(in.number());
    }
    return true;
}

// One phase series: its count, its name, and its values from element 1; element 0 is 0.
bool readPhaseSeries(StmParser& in, std::string& name, TRealArray& values) {
    const std::int32_t count = in.integer();
    if (count < 0 || !in.fits(static_cast<std::uint64_t>(count), kLeastValueBytes)) return false;
    name = in.text();
    values.assign(static_cast<std::size_t>(count) + 1, 0.0);
    for (std::int32_t u = 1; u <= count; ++u) values[static_cast<std::size_t>(u)] = in.number();
    return true;
}

}  // namespace

bool offsetsAllowed(std::int32_t v, std::int32_t h) {
    const auto inRange = [](std::int32_t x) { return x >= kLeastOffset && x <= kGreatestOffset; };
    if (!inRange(v) || !inRange(h)) return false;
    const std::int64_t product = std::llabs(std::int64_t{v} * h);
    const std::int64_t slack = (std::max(std::llabs(v), std::llabs(h)) + 1) / 2;
    return product <= kOffsetProductLimit + slack;
}

std::optional<Bytes> writeStm(const GraphData& data, const ValueCallback& beforeValue) {
    Bytes bytes;
    StmWriter out(bytes, beforeValue);
    if (data.phaseortime == kTimeKind) {
        if (!timeSeriesWritable(data)) return std::nullopt;
        out.text(kTimeKind);
        out.integer(static_cast<std::int32_t>(data.timegrname.size() - 1));
        out.integer(static_cast<std::int32_t>(data.timegrvalue.front().size() - 1));
        for (std::size_t i = 0; i < data.timegrname.size(); ++i) {
            out.text(data.timegrname[i]);
            out.numbers(data.timegrvalue[i], 0);
        }
    } else if (data.phaseortime == kPhaseKind) {
        if (!phaseSeriesWritable(data)) return std::nullopt;
        out.text(kPhaseKind);
        out.integer(static_cast<std::int32_t>(data.param1value.size() - 1));
        out.text(data.param1name);
        out.numbers(data.param1value, 1);
        out.integer(static_cast<std::int32_t>(data.param2value.size() - 1));
        out.text(data.param2name);
        out.numbers(data.param2value, 1);
    } else {
        return std::nullopt;
    }
    out.integer(data.lastspinv);
    out.integer(data.lastspinh);
    return bytes;
}

StmReadResult readStm(std::span<const std::uint8_t> bytes, const ValueCallback& beforeValue) {
    StmReadResult result;
    GraphData data;
    StmParser in(bytes, beforeValue);
    try {
        data.phaseortime = in.text();
        bool complete = false;
        if (data.phaseortime == kTimeKind) {
            complete = readTime(in, data);
        } else if (data.phaseortime == kPhaseKind) {
            complete = readPhaseSeries(in, data.param1name, data.param1value) &&
                       readPhaseSeries(in, data.param2name, data.param2value);
        } else {
            result.outcome = StmOutcome::UnknownKind;
            return result;
        }
        if (!complete) {
            result.failedAt = in.valueStart();
            return result;
        }
        data.lastspinv = in.integer();
        data.lastspinh = in.integer();
    } catch (const EReadError&) {
        result.failedAt = in.valueStart();
        return result;
    }
    if (!offsetsAllowed(data.lastspinv, data.lastspinh)) {
        result.outcome = StmOutcome::BadOffsets;
        result.failedAt = in.valueStart();
        return result;
    }
    result.outcome = StmOutcome::Read;
    result.data = std::move(data);
    return result;
}

}  // namespace tavo::graph
