#pragma once
// The project file's primitives. Writing: one line per opening tag, closing tag or
// one-value element, tab-indented, CR LF, values unescaped, reals with 15
// significant digits and "." whatever the process locale. Reading: an element is
// found by plain substring search of "<tag>" and the next "</tag>" after it; its
// content is returned with all leading and trailing bytes up to 32 removed. Nothing
// here throws for malformed content; a failed read returns false.
#include "model/output_sink.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kontaro::model {

// 15 significant digits; plain between 0.0001 and 10^15, otherwise "1.5E-7" style.
std::string FormatReal(double value);
// The same into `out`, which holds kMaxRealText bytes; returns the length.
inline constexpr size_t kMaxRealText = 32;
size_t FormatReal(double value, char* out);
// Optional sign and decimal digits, or hexadecimal after "$" or "0x"; the value must
// fit 32 bits (hexadecimal as the bit pattern). False on anything else.
bool ParseInteger(std::string_view text, int32_t& value);
// Optional sign, digits, ".", digits, optional exponent; "." only. False (value
// unchanged) on anything else or on a magnitude beyond the double range.
bool ParseReal(std::string_view text, double& value);
// A number (true unless 0) or "t"/"true"/"f"/"false" in any case; false (value
// unchanged) otherwise.
bool ParseBoolean(std::string_view text, bool& value);

// The bytes trimmed from an element's content: every byte up to 32.
inline bool IsXmlBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

class txmlStream {
public:
    // Writes go to `sink` (not owned), buffered; nullptr for a reading-only stream.
    explicit txmlStream(OutputSink* sink = nullptr);
    ~txmlStream();
    txmlStream(const txmlStream&) = delete;
    txmlStream& operator=(const txmlStream&) = delete;

    static std::string StartTag(std::string_view tag, int indent);
    static std::string EndTag(std::string_view tag, int indent);

    // The declaration line of the project file, CR LF included.
    void WriteDeclaration();
    void WriteStart(std::string_view tag, int indent);
    void WriteEnd(std::string_view tag, int indent);
    void WriteInt(std::string_view tag, int32_t value, int indent);
    void WriteFloat(std::string_view tag, double value, int indent);
    void WriteText(std::string_view tag, std::string_view text, int indent);
    void WriteBool(std::string_view tag, bool value, int indent);

    // Hands the buffered bytes to the sink and finishes it; false when this or any
    // earlier write failed.
    bool Finish();
    // False once a write to the sink failed.
    bool Ok() const { return ok_; }

    // Content is a view into `text`. On failure: content empty, next = start.
    static bool FindElement(std::string_view text, std::string_view tag, size_t start, std::string_view& content,
                            size_t& next);
    static bool FindElement(std::string_view text, std::string_view tag, size_t start, std::string& content,
                            size_t& next);
    // A failed conversion sets the value to 0.
    static bool ReadInt(std::string_view text, std::string_view tag, size_t start, int32_t& value, size_t& next);
    // A failed conversion leaves the value unchanged.
    static bool ReadFloat(std::string_view text, std::string_view tag, size_t start, double& value, size_t& next);
    static bool ReadBool(std::string_view text, std::string_view tag, size_t start, bool& value, size_t& next);

private:
    void Indent(int indent);
    void OpenValue(std::string_view tag, int indent);
    void CloseValue(std::string_view tag);
    void FlushIfFull();
    void Flush();

    OutputSink* sink_;
    std::string buffer_;
    bool ok_ = true;
};

// Reads elements laid out as txmlStream writes them, front to back: tags in
// sequence with only blanks between and values without '<'. Any other layout makes
// a step fail, and the caller then reads the text with FindElement instead.
class tElementCursor {
public:
    explicit tElementCursor(std::string_view text) : text_(text) {}
    // Only blanks are left.
    bool AtEnd()
    {
        SkipBlanks();
        return pos_ == text_.size();
    }
    // "<tag>" (or "</tag>") comes next after blanks, and is passed.
    bool Open(std::string_view tag) { return Tag(tag, false); }
    bool Close(std::string_view tag) { return Tag(tag, true); }
    // "<tag>", a value, "</tag>"; the value trimmed as FindElement gives it.
    bool Value(std::string_view tag, std::string_view& content);

private:
    // Inline, as the tags are a few bytes each: compared in place, without a call.
    void SkipBlanks()
    {
        while (pos_ < text_.size() && IsXmlBlank(text_[pos_]))
            ++pos_;
    }
    bool Tag(std::string_view tag, bool closing)
    {
        SkipBlanks();
        const size_t length = tag.size() + (closing ? 3 : 2);
        if (text_.size() - pos_ < length)
            return false;
        const char* at = text_.data() + pos_;
        if (*at++ != '<' || (closing && *at++ != '/'))
            return false;
        for (const char c : tag) {
            if (*at++ != c)
                return false;
        }
        if (*at != '>')
            return false;
        pos_ += length;
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

} // namespace kontaro::model
