#include "engine/stream.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/text_utils.h"

namespace tavo {

namespace {

[[noreturn]] void invalidValue() {
    throw EReadError(std::string(kInvalidPropertyValue));
}
[[noreturn]] void readError() {
    throw EReadError(std::string(kStreamReadError));
}

}  // namespace

void widenToExtended(double value, std::uint8_t out[10]) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint16_t sign = (bits >> 63) ? 0x8000 : 0;
    const auto e11 = static_cast<std::uint32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    std::uint64_t significand = 0;
    std::uint16_t exponent = 0;
    if (e11 == 0x7FF) {
        exponent = 0x7FFF;
        significand = (std::uint64_t{1} << 63) | (fraction << 11);
    } else if (e11 != 0) {
        exponent = static_cast<std::uint16_t>(e11 + 15360);
        significand = (std::uint64_t{1} << 63) | (fraction << 11);
    } else if (fraction != 0) {
        const int lz = std::countl_zero(fraction);
        significand = fraction << lz;
        exponent = static_cast<std::uint16_t>(15372 - lz);
    }
    for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    const std::uint16_t word = sign | exponent;
    out[8] = static_cast<std::uint8_t>(word & 0xFF);
    out[9] = static_cast<std::uint8_t>(word >> 8);
}

double narrowFromExtended(const std::uint8_t in[10]) {
    std::uint64_t significand = 0;
    for (int i = 0; i < 8; ++i) significand |= std::uint64_t{in[i]} << (8 * i);
    const std::uint16_t word = static_cast<std::uint16_t>(in[8] | (in[9] << 8));
    const std::uint64_t sign = (word & 0x8000) ? (std::uint64_t{1} << 63) : 0;
    const int exponent = word & 0x7FFF;
    constexpr std::uint64_t kInfinityBits = std::uint64_t{0x7FF} << 52;
    if (exponent == 0x7FFF) {
        if (significand == (std::uint64_t{1} << 63))
            return std::bit_cast<double>(sign | kInfinityBits);
        std::uint64_t payload = (significand >> 11) & ((std::uint64_t{1} << 52) - 1);
        if (payload == 0) payload = std::uint64_t{1} << 51;
        return std::bit_cast<double>(sign | kInfinityBits | payload);
    }
    if (significand == 0) return std::bit_cast<double>(sign);
    // value = significand / 2^63 * 2^(e - 16383); exponent 0 is the denormal scale of 1.
    const int lz = std::countl_zero(significand);
    significand <<= lz;
    const int exp2 = (exponent == 0 ? 1 : exponent) - 16383 - lz;
    if (exp2 > 1023) return std::bit_cast<double>(sign | kInfinityBits);
    if (exp2 >= -1022) {
        std::uint64_t mantissa = significand >> 11;
        const std::uint64_t rest = significand & 0x7FF;
        if (rest > 0x400 || (rest == 0x400 && (mantissa & 1))) ++mantissa;
        int biased = exp2 + 1023;
        if (mantissa == (std::uint64_t{1} << 53)) {
            mantissa >>= 1;
            ++biased;
            if (biased >= 0x7FF) return std::bit_cast<double>(sign | kInfinityBits);
        }
        return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                                     (mantissa & ((std::uint64_t{1} << 52) - 1)));
    }
    // Subnormal result: count units of 2^-1074.
    const int shift = -1011 - exp2;  // > 11
    if (shift >= 128) return std::bit_cast<double>(sign);
    const unsigned __int128 wide = static_cast<unsigned __int128>(significand);
    unsigned __int128 mantissa = wide >> shift;
    const unsigned __int128 rest = wide & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (mantissa & 1))) ++mantissa;
    return std::bit_cast<double>(sign | static_cast<std::uint64_t>(mantissa));
}

void TWriter::putLE(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void TWriter::WriteInteger(std::int32_t value) {
    if (value >= -128 && value <= 127) {
        put(ValueType::vaInt8);
        putLE(static_cast<std::uint8_t>(value), 1);
    } else if (value >= -32768 && value <= 32767) {
        put(ValueType::vaInt16);
        putLE(static_cast<std::uint16_t>(value), 2);
    } else {
        put(ValueType::vaInt32);
        putLE(static_cast<std::uint32_t>(value), 4);
    }
}

void TWriter::WriteString(std::string_view text) {
    // Most cells of a long table are short ASCII numbers: their form needs no conversion.
    if (!text.empty() && text.size() <= 255 && std::all_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) {
        put(ValueType::vaString);
        out_.push_back(static_cast<std::uint8_t>(text.size()));
        out_.insert(out_.end(), text.begin(), text.end());
        return;
    }
    const std::string utf8 = sanitizeUtf8(text);
    const std::u16string utf16 = utf8ToUtf16(utf8);
    const std::size_t n = utf16.size();
    const std::size_t lb = utf8.size();
    if (lb < 2 * n) {
        bool ascii = true;
        for (char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (!ascii) {
            put(ValueType::vaUTF8String);
            putLE(lb, 4);
        } else if (lb <= 255) {
            put(ValueType::vaString);
            putLE(lb, 1);
        } else {
            put(ValueType::vaLString);
            putLE(lb, 4);
        }
        out_.insert(out_.end(), utf8.begin(), utf8.end());
        return;
    }
    put(ValueType::vaWString);
    putLE(n, 4);
    for (char16_t u : utf16) putLE(u, 2);
}

void TWriter::WriteBoolean(bool value) {
    put(value ? ValueType::vaTrue : ValueType::vaFalse);
}

void TWriter::WriteFloat(double value) {
    put(ValueType::vaExtended);
    std::uint8_t bytes[10];
    widenToExtended(value, bytes);
    out_.insert(out_.end(), bytes, bytes + 10);
}

ValueType TReader::readTag() {
    valueStart_ = pos_;
    if (pos_ >= data_.size()) readError();
    return static_cast<ValueType>(data_[pos_++]);
}

std::span<const std::uint8_t> TReader::take(std::size_t count) {
    if (count > data_.size() - pos_) {
        pos_ = data_.size();
        readError();
    }
    auto part = data_.subspan(pos_, count);
    pos_ += count;
    return part;
}

std::uint64_t TReader::readLE(int bytes) {
    const auto part = take(static_cast<std::size_t>(bytes));
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t{part[i]} << (8 * i);
    return value;
}

std::int32_t TReader::integerPayload(ValueType tag) {
    switch (tag) {
        case ValueType::vaInt8:
            return static_cast<std::int8_t>(readLE(1));
        case ValueType::vaInt16:
            return static_cast<std::int16_t>(readLE(2));
        case ValueType::vaInt32:
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(readLE(4)));
        default:
            invalidValue();
    }
}

std::string TReader::stringPayload(ValueType tag) {
    switch (tag) {
        case ValueType::vaString: {
            const auto length = static_cast<std::size_t>(readLE(1));
            const auto part = take(length);
            return cp1252ToUtf8({reinterpret_cast<const char*>(part.data()), part.size()});
        }
        case ValueType::vaLString:
        case ValueType::vaUTF8String: {
            const auto length = static_cast<std::int32_t>(static_cast<std::uint32_t>(readLE(4)));
            if (length < 0) readError();
            const auto part = take(static_cast<std::size_t>(length));
            const std::string_view raw(reinterpret_cast<const char*>(part.data()), part.size());
            return tag == ValueType::vaLString ? cp1252ToUtf8(raw) : sanitizeUtf8(raw);
        }
        case ValueType::vaWString: {
            const auto count = static_cast<std::uint32_t>(readLE(4));
            const auto part = take(static_cast<std::size_t>(count) * 2);
            std::u16string utf16(count, u'\0');
            for (std::size_t i = 0; i < count; ++i)
                utf16[i] = static_cast<char16_t>(part[2 * i] | (part[2 * i + 1] << 8));
            return utf16ToUtf8(utf16);
        }
        default:
            invalidValue();
    }
}

std::int32_t TReader::ReadInteger() {
    return integerPayload(readTag());
}

std::string TReader::ReadString() {
    return stringPayload(readTag());
}

bool TReader::ReadBoolean() {
    const ValueType tag = readTag();
    if (tag == ValueType::vaTrue) return true;
    if (tag == ValueType::vaFalse) return false;
    invalidValue();
}

double TReader::ReadFloat() {
    const ValueType tag = readTag();
    switch (tag) {
        case ValueType::vaExtended: {
            const auto part = take(10);
            return narrowFromExtended(part.data());
        }
        case ValueType::vaDouble:
            return std::bit_cast<double>(readLE(8));
        case ValueType::vaInt64:
            return static_cast<double>(static_cast<std::int64_t>(readLE(8)));
        default:
            return static_cast<double>(integerPayload(tag));
    }
}

Variant TReader::ReadVariant() {
    const ValueType tag = readTag();
    Variant v;
    switch (tag) {
        case ValueType::vaNull:
            v.kind = Variant::Kind::Null;
            break;
        case ValueType::vaNil:
            v.kind = Variant::Kind::Empty;
            break;
        case ValueType::vaInt8:
        case ValueType::vaInt16:
        case ValueType::vaInt32:
            v.kind = Variant::Kind::Integer;
            v.integer = integerPayload(tag);
            break;
        case ValueType::vaExtended: {
            v.kind = Variant::Kind::Float;
            v.number = narrowFromExtended(take(10).data());
            break;
        }
        case ValueType::vaSingle:
            v.kind = Variant::Kind::Float;
            v.number = std::bit_cast<float>(static_cast<std::uint32_t>(readLE(4)));
            break;
        case ValueType::vaDouble:
            v.kind = Variant::Kind::Float;
            v.number = std::bit_cast<double>(readLE(8));
            break;
        case ValueType::vaCurrency:
            v.kind = Variant::Kind::Currency;
            v.number = static_cast<double>(static_cast<std::int64_t>(readLE(8))) / 10000.0;
            break;
        case ValueType::vaDate:
            v.kind = Variant::Kind::Date;
            v.number = std::bit_cast<double>(readLE(8));
            break;
        case ValueType::vaInt64:
            v.kind = Variant::Kind::Int64;
            v.integer = static_cast<std::int64_t>(readLE(8));
            break;
        case ValueType::vaFalse:
        case ValueType::vaTrue:
            v.kind = Variant::Kind::Boolean;
            v.boolean = tag == ValueType::vaTrue;
            break;
        case ValueType::vaString:
        case ValueType::vaLString:
        case ValueType::vaWString:
        case ValueType::vaUTF8String:
            v.kind = Variant::Kind::String;
            v.text = stringPayload(tag);
            break;
        default:
            readError();
    }
    return v;
}

}  // namespace tavo
