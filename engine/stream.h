#pragma once
// The tagged value stream: the binary value encoding of every document TAVO writes
// itself (.ptm, .vec, .tbl, .stm). Its bytes are fixed; see the tests for examples.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

using Bytes = std::vector<std::uint8_t>;

enum class ValueType : std::uint8_t {
    vaNull = 0x00,
    vaList = 0x01,
    vaInt8 = 0x02,
    vaInt16 = 0x03,
    vaInt32 = 0x04,
    vaExtended = 0x05,
    vaString = 0x06,
    vaIdent = 0x07,
    vaFalse = 0x08,
    vaTrue = 0x09,
    vaBinary = 0x0A,
    vaSet = 0x0B,
    vaLString = 0x0C,
    vaNil = 0x0D,
    vaCollection = 0x0E,
    vaSingle = 0x0F,
    vaCurrency = 0x10,
    vaDate = 0x11,
    vaWString = 0x12,
    vaInt64 = 0x13,
    vaUTF8String = 0x14,
    vaDouble = 0x15,
};

// The two failure messages of reading; they are the platform's own texts and stay
// untranslated.
inline constexpr std::string_view kInvalidPropertyValue = "Invalid property value";
inline constexpr std::string_view kStreamReadError = "Stream read error";

class EReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// 80-bit x87 extended float, 10 bytes little-endian.
void widenToExtended(double value, std::uint8_t out[10]);
double narrowFromExtended(const std::uint8_t in[10]);

class TWriter {
  public:
    explicit TWriter(Bytes& sink) : out_(sink) {}

    void WriteInteger(std::int32_t value);
    // `text` is UTF-8; the form is chosen from its UTF-16 length and UTF-8 bytes.
    void WriteString(std::string_view text);
    void WriteBoolean(bool value);
    void WriteFloat(double value);

  private:
    void put(ValueType tag) { out_.push_back(static_cast<std::uint8_t>(tag)); }
    void putLE(std::uint64_t value, int bytes);
    Bytes& out_;
};

// A value of any simple form, as ReadVariant gives it.
struct Variant {
    enum class Kind { Empty, Null, Integer, Int64, Float, Boolean, Currency, Date, String };
    Kind kind = Kind::Empty;
    std::int64_t integer = 0;  // Integer, Int64
    double number = 0;         // Float, Currency (already divided by 10000), Date
    bool boolean = false;
    std::string text;  // UTF-8
};

class TReader {
  public:
    explicit TReader(std::span<const std::uint8_t> source) : data_(source) {}

    std::int32_t ReadInteger();
    std::string ReadString();  // UTF-8
    bool ReadBoolean();
    double ReadFloat();
    Variant ReadVariant();

    std::size_t position() const { return pos_; }
    // Where the value read last (or failing now) begins: the byte a refusal points at.
    std::size_t valueStart() const { return valueStart_; }
    bool atEnd() const { return pos_ >= data_.size(); }

  private:
    ValueType readTag();
    std::uint64_t readLE(int bytes);
    std::span<const std::uint8_t> take(std::size_t count);
    std::int32_t integerPayload(ValueType tag);
    std::string stringPayload(ValueType tag);

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    std::size_t valueStart_ = 0;
};

}  // namespace tavo
