/*
 * Turns a text into a tree of Value nodes by recursive descent, or returns nullopt at the first
 * fault, with no partial result and no message. parse() builds a Reader and runs document(), which
 * reads one value and demands that nothing but white space follows it. The private methods share
 * the cursor m_at: value() looks at the next character and hands over to the method for that kind,
 * which on success leaves the cursor just past what it consumed. After a failure the cursor stays
 * where it stopped, so a Reader serves for one document() call.
 */
#pragma once

// A small strict JSON reader for checking scene dumps in tests: it accepts only well-formed JSON
// (RFC 8259) and keeps numbers as doubles. Strings keep their \u escapes decoded to UTF-8.

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace json_test {

struct Value;
using Array = std::vector<Value>;
using Object = std::map<std::string, Value>;

// One JSON value; the alternative held by data is its type. Containers sit behind shared_ptr
// because Value is still incomplete inside its own definition, so copying a Value shares its Array
// or Object instead of duplicating it.
struct Value {
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>>
        data;

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::nullptr_t>(data); }
    // The typed accessors do not convert: asking for a type other than the one held throws
    // std::bad_variant_access.
    [[nodiscard]] bool boolean() const { return std::get<bool>(data); }
    [[nodiscard]] double number() const { return std::get<double>(data); }
    [[nodiscard]] const std::string& string() const { return std::get<std::string>(data); }
    [[nodiscard]] const Array& array() const { return *std::get<std::shared_ptr<Array>>(data); }
    [[nodiscard]] const Object& object() const { return *std::get<std::shared_ptr<Object>>(data); }
    // at() throws std::out_of_range for a missing key, where the map's own operator[] would insert
    // one and could not be called on a const map.
    [[nodiscard]] const Value& operator[](const std::string& key) const { return object().at(key); }
    [[nodiscard]] const Value& operator[](std::size_t index) const { return array().at(index); }
    [[nodiscard]] bool has(const std::string& key) const { return object().contains(key); }
};

class Reader {
public:
    // Keeps a view, not a copy: the text must outlive the Reader. The Values it produces own their
    // strings and do not depend on it.
    explicit Reader(std::string_view text)
        : m_text(text) {}

    std::optional<Value> document() {
        std::optional<Value> v = value();
        skipSpace();
        // Leftover text fails the whole document: for 01, number() stops after the 0 and the
        // remaining 1 is caught here.
        if (!v || m_at != m_text.size()) {
            return std::nullopt;
        }
        return v;
    }

private:
    void skipSpace() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' ||
                                        m_text[m_at] == '\r')) {
            ++m_at;
        }
    }

    bool literal(std::string_view word) {
        // substr() shortens at the end of the text, so a cut-off word such as tru compares unequal
        // and the cursor does not move.
        if (m_text.substr(m_at, word.size()) != word) {
            return false;
        }
        m_at += word.size();
        return true;
    }

    std::optional<Value> value() {
        skipSpace();
        if (m_at >= m_text.size()) {
            return std::nullopt;
        }
        const char c = m_text[m_at];
        if (c == '{') {
            return object();
        }
        if (c == '[') {
            return array();
        }
        if (c == '"') {
            std::optional<std::string> s = string();
            return s ? std::optional<Value>(Value{*s}) : std::nullopt;
        }
        if (literal("null")) {
            return Value{nullptr};
        }
        if (literal("true")) {
            return Value{true};
        }
        if (literal("false")) {
            return Value{false};
        }
        // Whatever is left must be a number; a stray letter or bracket fails there for want of a
        // digit.
        return number();
    }

    std::optional<Value> number() {
        const std::size_t start = m_at;
        // Consumes a run of digits and reports whether there was at least one. The cast keeps
        // std::isdigit defined for bytes above 0x7f.
        const auto digits = [this] {
            const std::size_t from = m_at;
            while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
                ++m_at;
            }
            return m_at > from;
        };
        if (m_at < m_text.size() && m_text[m_at] == '-') {
            ++m_at;
        }
        if (m_at < m_text.size() && m_text[m_at] == '0') {
            ++m_at;
        } else if (!digits()) {
            return std::nullopt;
        }
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            if (!digits()) {
                return std::nullopt;
            }
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            ++m_at;
            if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-')) {
                ++m_at;
            }
            if (!digits()) {
                return std::nullopt;
            }
        }
        // strtod needs a terminated string, which a view into the text is not, hence the copy of
        // the checked span.
        return Value{std::strtod(std::string(m_text.substr(start, m_at - start)).c_str(), nullptr)};
    }

    // Writes a code point of up to 0xffff, the most that four hex digits give, as one to three
    // bytes: 0xe9 becomes 0xc3 0xa9, and 0x20ac becomes 0xe2 0x82 0xac.
    static void appendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }

    // Expects the cursor on the opening quote, which both callers have checked. Reaching the end
    // of the text before a closing quote gives nullopt.
    std::optional<std::string> string() {
        ++m_at; // the opening quote
        std::string out;
        while (m_at < m_text.size()) {
            // Unsigned, or the bytes of a UTF-8 sequence would be negative where char is signed
            // and fall under the control character test below.
            const auto c = static_cast<unsigned char>(m_text[m_at++]);
            if (c == '"') {
                return out;
            }
            if (c < 0x20) {
                return std::nullopt;
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (m_at >= m_text.size()) {
                return std::nullopt;
            }
            const char e = m_text[m_at++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                if (m_at + 4 > m_text.size()) {
                    return std::nullopt;
                }
                const std::string hex(m_text.substr(m_at, 4));
                char* end = nullptr;
                const unsigned long cp = std::strtoul(hex.c_str(), &end, 16);
                // strtoul stops at the first character that is no hex digit: for 00g1 end lies two
                // characters in, and the escape is refused.
                if (end != hex.c_str() + 4) {
                    return std::nullopt;
                }
                m_at += 4;
                appendUtf8(out, static_cast<unsigned>(cp));
                break;
            }
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<Value> array() {
        ++m_at;
        auto items = std::make_shared<Array>();
        skipSpace();
        if (m_at < m_text.size() && m_text[m_at] == ']') {
            ++m_at;
            return Value{items};
        }
        while (true) {
            // After a comma the loop needs a value again, so [1,] fails: value() meets the bracket
            // and number() rejects it.
            std::optional<Value> item = value();
            if (!item) {
                return std::nullopt;
            }
            items->push_back(std::move(*item));
            skipSpace();
            if (m_at < m_text.size() && m_text[m_at] == ',') {
                ++m_at;
                continue;
            }
            if (m_at < m_text.size() && m_text[m_at] == ']') {
                ++m_at;
                return Value{items};
            }
            return std::nullopt;
        }
    }

    std::optional<Value> object() {
        ++m_at;
        auto members = std::make_shared<Object>();
        skipSpace();
        if (m_at < m_text.size() && m_text[m_at] == '}') {
            ++m_at;
            return Value{members};
        }
        while (true) {
            skipSpace();
            if (m_at >= m_text.size() || m_text[m_at] != '"') {
                return std::nullopt;
            }
            std::optional<std::string> key = string();
            skipSpace();
            if (!key || m_at >= m_text.size() || m_text[m_at] != ':') {
                return std::nullopt;
            }
            ++m_at;
            std::optional<Value> member = value();
            // A repeated key fails the object; emplace() alone would keep the first member and
            // silently drop the second.
            if (!member || members->contains(*key)) {
                return std::nullopt;
            }
            members->emplace(std::move(*key), std::move(*member));
            skipSpace();
            if (m_at < m_text.size() && m_text[m_at] == ',') {
                ++m_at;
                continue;
            }
            if (m_at < m_text.size() && m_text[m_at] == '}') {
                ++m_at;
                return Value{members};
            }
            return std::nullopt;
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

inline std::optional<Value> parse(std::string_view text) {
    return Reader(text).document();
}

} // namespace json_test
