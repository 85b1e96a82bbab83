#include "diagram/vec_file.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/numbers.h"
#include "engine/text_utils.h"

namespace tavo {

namespace {

// The fewest bytes a value can take in the stream: an integer two, a text two (a short
// text of length 0), a variant one.
constexpr std::int64_t kMinInteger = 2;
constexpr std::int64_t kMinText = 2;
constexpr std::int64_t kMinVariant = 1;
constexpr std::int64_t kMinConection = 8 * kMinInteger;
constexpr std::int64_t kMinHead = 2 * kMinInteger + kMinVariant;
constexpr std::int64_t kMinBody = 4 * kMinText + 4 * kMinInteger;
constexpr std::int64_t kMinPoint = 2 * kMinText;

struct Refusal {
    VecFault fault;
};

struct Head {
    std::int32_t inCount = 0;
    std::int32_t outCount = 0;
};

class VecReader {
  public:
    VecReader(std::span<const std::uint8_t> bytes, std::string_view separator)
        : bytes_(bytes), reader_(bytes), separator_(separator) {}

    Diagram read();
    std::size_t failedAt() const { return reader_.valueStart(); }

  private:
    std::int64_t remaining() const {
        return static_cast<std::int64_t>(bytes_.size() - reader_.position());
    }

    std::int32_t readCount(std::int64_t minBytesEach) {
        const std::int32_t count = reader_.ReadInteger();
        if (count < 0) throw Refusal{VecFault::NegativeCount};
        if (count * minBytesEach > remaining()) throw Refusal{VecFault::CountBeyondFile};
        return count;
    }

    std::int32_t readIndex() {
        const std::int32_t index = reader_.ReadInteger();
        if (index < 0 || index >= elementCount_) throw Refusal{VecFault::NoSuchElement};
        return index;
    }

    void readLinks(std::vector<std::int32_t>& links, std::int32_t count) {
        links.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) links.push_back(readIndex());
    }

    TConection readConection();
    void readBody(TElement& e, const Head& head);
    void readPoints(TElement& e);

    std::span<const std::uint8_t> bytes_;
    TReader reader_;
    std::string_view separator_;
    std::int32_t elementCount_ = 0;
};

Diagram VecReader::read() {
    Diagram d;
    d.tenbien = reader_.ReadBoolean();
    d.CrD = reader_.ReadInteger();
    d.Selected = reader_.ReadInteger();
    d.DiemNoiCuoi = reader_.ReadInteger() == 1;
    d.Sothutu = reader_.ReadInteger() == 1;
    const std::int32_t nc = reader_.ReadInteger();
    const std::int32_t ne = reader_.ReadInteger();
    if (nc < 0 || ne < 0) throw Refusal{VecFault::NegativeCount};
    if (nc * kMinConection + ne * (kMinHead + kMinBody) > remaining())
        throw Refusal{VecFault::CountBeyondFile};
    elementCount_ = ne;

    std::vector<Head> heads(static_cast<std::size_t>(ne));
    d.Elements.resize(static_cast<std::size_t>(ne));
    for (std::int32_t i = 0; i < ne; ++i) {
        heads[static_cast<std::size_t>(i)].inCount = readCount(kMinInteger);
        heads[static_cast<std::size_t>(i)].outCount = readCount(kMinInteger);
        auto value = initialValueText(reader_.ReadVariant(), separator_);
        if (!value) throw Refusal{VecFault::BadInitialValue};
        d.Elements[static_cast<std::size_t>(i)].InitialValue = std::move(*value);
    }
    d.Conections.reserve(static_cast<std::size_t>(nc));
    for (std::int32_t i = 0; i < nc; ++i) d.Conections.push_back(readConection());
    for (std::int32_t i = 0; i < ne; ++i)
        readBody(d.Elements[static_cast<std::size_t>(i)], heads[static_cast<std::size_t>(i)]);
    return d;
}

TConection VecReader::readConection() {
    TConection c;
    c.FromCenterX = reader_.ReadInteger();
    c.FromCenterY = reader_.ReadInteger();
    c.BeginX = reader_.ReadInteger();
    c.BeginY = reader_.ReadInteger();
    c.EndX = reader_.ReadInteger();
    c.EndY = reader_.ReadInteger();
    c.FromE = readIndex();
    c.ToE = readIndex();
    return c;
}

void VecReader::readBody(TElement& e, const Head& head) {
    e.Name = reader_.ReadString();
    e.VarName = reader_.ReadString();
    // A longer code is cut and then usually names no kind; such an element is kept, and
    // every part of the system passes it by as an element of no known kind.
    e.VarKind = takeUnits(reader_.ReadString(), 7);
    e.Equation = reader_.ReadString();
    e.CenterX = reader_.ReadInteger();
    e.CenterY = reader_.ReadInteger();
    e.nameDX = reader_.ReadInteger();
    e.nameDY = reader_.ReadInteger();
    readLinks(e.InVar, head.inCount);
    readLinks(e.OutVar, head.outCount);
    if (e.kind() == ElementKind::Listed) readPoints(e);
}

void VecReader::readPoints(TElement& e) {
    e.LFCalc = reader_.ReadString();
    const std::int32_t count = readCount(kMinPoint);
    e.LFtime.reserve(static_cast<std::size_t>(count));
    e.LFvalue.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const auto time = parseUserDecimal(reader_.ReadString(), separator_);
        const auto value = parseUserDecimal(reader_.ReadString(), separator_);
        if (!time || !value) throw Refusal{VecFault::PointNotANumber};
        e.LFtime.push_back(*time);
        e.LFvalue.push_back(*value);
    }
}

void writeElementBody(TWriter& w, const TElement& e, std::string_view separator) {
    w.WriteString(e.Name);
    w.WriteString(e.VarName);
    w.WriteString(e.VarKind);
    w.WriteString(e.Equation);
    w.WriteInteger(e.CenterX);
    w.WriteInteger(e.CenterY);
    w.WriteInteger(e.nameDX);
    w.WriteInteger(e.nameDY);
    for (std::int32_t v : e.InVar) w.WriteInteger(v);
    for (std::int32_t v : e.OutVar) w.WriteInteger(v);
    if (e.kind() != ElementKind::Listed) return;
    w.WriteString(e.LFCalc);
    const std::size_t points = std::min(e.LFtime.size(), e.LFvalue.size());
    w.WriteInteger(static_cast<std::int32_t>(points));
    for (std::size_t i = 0; i < points; ++i) {
        w.WriteString(formatGeneral7(e.LFtime[i], separator));
        w.WriteString(formatGeneral7(e.LFvalue[i], separator));
    }
}

// The run evaluates an initial value as a formula, which reads no exponent with a sign
// ("1E-6" would be the terms 1E and 6), so the number's 15 digits are written without an
// exponent.
std::string initialValueNumber(double value, std::string_view decimalSeparator) {
    return formatPlain(value, 15, decimalSeparator);
}

}  // namespace

std::optional<std::string> initialValueText(const Variant& value,
                                            std::string_view decimalSeparator) {
    switch (value.kind) {
        case Variant::Kind::String: {
            const auto number = parseUserDecimal(value.text, decimalSeparator);
            if (!number) return value.text;
            return initialValueNumber(*number, decimalSeparator);
        }
        case Variant::Kind::Integer:
        case Variant::Kind::Int64:
            return initialValueNumber(static_cast<double>(value.integer), decimalSeparator);
        case Variant::Kind::Float:
        case Variant::Kind::Currency:
            return initialValueNumber(value.number, decimalSeparator);
        default:
            return std::nullopt;
    }
}

Bytes writeVec(const Diagram& d, std::string_view decimalSeparator) {
    Bytes bytes;
    TWriter w(bytes);
    w.WriteBoolean(d.tenbien);
    w.WriteInteger(d.CrD);
    w.WriteInteger(d.Selected);
    w.WriteInteger(d.DiemNoiCuoi ? 1 : -1);
    w.WriteInteger(d.Sothutu ? 1 : -1);
    w.WriteInteger(static_cast<std::int32_t>(d.Conections.size()));
    w.WriteInteger(static_cast<std::int32_t>(d.Elements.size()));
    for (const TElement& e : d.Elements) {
        w.WriteInteger(static_cast<std::int32_t>(e.InVar.size()));
        w.WriteInteger(static_cast<std::int32_t>(e.OutVar.size()));
        w.WriteString(e.InitialValue);
    }
    for (const TConection& c : d.Conections) {
        for (std::int32_t v :
             {c.FromCenterX, c.FromCenterY, c.BeginX, c.BeginY, c.EndX, c.EndY, c.FromE, c.ToE})
            w.WriteInteger(v);
    }
    for (const TElement& e : d.Elements) writeElementBody(w, e, decimalSeparator);
    return bytes;
}

VecReadResult readVec(std::span<const std::uint8_t> bytes, std::string_view decimalSeparator) {
    VecReadResult result;
    VecReader reader(bytes, decimalSeparator);
    try {
        result.diagram = reader.read();
    } catch (const EReadError& e) {
        result.fault = VecFault::BrokenStream;
        result.detail = e.what();
        result.failedAt = reader.failedAt();
    } catch (const Refusal& r) {
        result.fault = r.fault;
        result.failedAt = reader.failedAt();
    }
    return result;
}

}  // namespace tavo
