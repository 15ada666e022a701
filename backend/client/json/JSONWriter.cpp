#include "backend/client/json/JSONWriter.h"

#include "backend/client/message/Text.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvane::Quorin {
namespace {

class JSONWriter {
public:
    std::string Text() const { return fmt::to_string(_text); }

    void operator()(const QuorinValue& value) { value.Visit(*this); }
    void operator()(std::monostate) { Append("null"); }
    void operator()(bool flag) { Append(flag ? "true" : "false"); }
    void operator()(std::floating_point auto number) { Append(Engine::ToLower(FloatText(number))); }
    void operator()(const std::string& text) { WriteString(text); }

    void operator()(std::integral auto number) {
        const fmt::format_int digits(number);
        Append({digits.data(), digits.size()});
    }

    void operator()(char16_t character) {
        std::string text;
        Engine::AppendUtf8(text, character);
        WriteString(text);
    }

    template <class T>
    void operator()(const std::vector<T>& items) {
        _text.push_back('[');
        for (const T& item : items) {
            if (&item != items.data()) {
                _text.push_back(',');
            }
            (*this)(item);
        }
        _text.push_back(']');
    }

    void operator()(const QuorinObject& object) {
        using namespace std::string_view_literals;
        _text.push_back('{');
        for (const QuorinObject::Entry& entry : object) {
            if (&entry != object.begin()) {
                _text.push_back(',');
            }
            WriteString(entry.key == "params"sv ? "param"sv : entry.key);
            _text.push_back(':');
            (*this)(entry.value);
        }
        _text.push_back('}');
    }

private:
    static bool IsPlain(unsigned char byte) { return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\'; }

    void Append(std::string_view text) {
        const std::size_t end = _text.size();
        _text.resize(end + text.size());
        std::ranges::copy(text, _text.data() + end);
    }

    void WriteString(std::string_view text) {
        _text.push_back('"');
        while (!text.empty()) {
            const auto plain = std::ranges::find_if_not(text, [](char byte) { return IsPlain(byte); });
            Append({text.begin(), plain});
            text = {plain, text.end()};
            if (!text.empty()) {
                WriteEscaped(Engine::TakeUtf8(text));
            }
        }
        _text.push_back('"');
    }

    void WriteEscaped(char32_t character) {
        switch (character) {
        case '\b': return Append("\\b");
        case '\t': return Append("\\t");
        case '\n': return Append("\\n");
        case '\f': return Append("\\f");
        case '\r': return Append("\\r");
        case '"': return Append("\\\"");
        case '\\': return Append("\\\\");
        default: break;
        }
        if (character > 0xffff) {
            WriteEscaped(0xd800 + ((character - 0x10000) >> 10));
            WriteEscaped(0xdc00 + (character & 0x3ff));
            return;
        }
        Append("\\u");
        for (int shift = 12; shift >= 0; shift -= 4) {
            _text.push_back("0123456789abcdef"[(character >> shift) & 0xf]);
        }
    }

    fmt::basic_memory_buffer<char, 2048> _text;
};

template <class T>
std::string Write(const T& value) {
    JSONWriter writer;
    writer(value);
    return writer.Text();
}

} // namespace

std::string WriteJSON(const QuorinValue& value) {
    return Write(value);
}

std::string WriteJSON(const QuorinObject& object) {
    return Write(object);
}

} // namespace Corvane::Quorin
