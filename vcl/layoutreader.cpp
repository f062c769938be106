// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/layoutreader.h"

#include "vcl/component.h"
#include "vcl/published.h"
#include "vcl/wincontrol.h"

#include <charconv>
#include <optional>
#include <set>
#include <utility>
#include <QString>

namespace {

// Deeper than any window needs; each level costs the toolkit time on every change of focus.
constexpr std::size_t maxNesting = 64;

// A newline need not count, as the reader splits the text there first; '\r' does, so that CRLF
// line ends read like plain ones.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// By hand: find_first_not_of looks each character up in the set with a call of its own, and
// every line and value of a layout is trimmed.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// ASCII letters only, whatever the locale. Digits are left out so that ParseValue can tell a
// number from an identifier by its first character.
bool IsIdentStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentChar(char c)
{
    return IsIdentStart(c) || (c >= '0' && c <= '9');
}

bool IsIdent(std::string_view s)
{
    if (s.empty() || !IsIdentStart(s[0]))
        return false;
    for (char c : s)
        if (!IsIdentChar(c))
            return false;
    return true;
}

// A dotted name: identifiers joined by single dots.
bool IsPath(std::string_view s)
{
    // Each turn checks the part before the first dot and cuts it off: "Font.Height" checks "Font"
    // and leaves "Height" for the last test. "Font." and "a..b" leave an empty part, which IsIdent
    // refuses.
    for (auto dot = s.find('.'); dot != std::string_view::npos; dot = s.find('.')) {
        if (!IsIdent(s.substr(0, dot)))
            return false;
        s.remove_prefix(dot + 1);
    }
    return IsIdent(s);
}

// Both are views into the line they were parsed from and hold no text of their own.
struct TObjectHeader
{
    std::string_view name;
    std::string_view className;
};

// "object Name: TClass", or nothing when the line is not of that form.
std::optional<TObjectHeader> ParseObjectHeader(std::string_view line)
{
    if (!line.starts_with("object "))
        return std::nullopt;
    // 7 is the length of "object " with its space. The split is at the first colon, so a second
    // one ends up in the class name and fails IsIdent.
    const std::string_view header = line.substr(7);
    const auto colon = header.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const TObjectHeader parsed{Trim(header.substr(0, colon)), Trim(header.substr(colon + 1))};
    if (!IsIdent(parsed.name) || !IsIdent(parsed.className))
        return std::nullopt;
    return parsed;
}

// A string value: 'quoted' parts ('' for a quote) and #NNN character codes, side by side, as UTF-8.
std::string ParseString(std::string_view text, int lineNumber)
{
    // For 'It''s'#33 the first part gives It, the doubled quote gives one quote, then comes s; the
    // next quote closes the part and #33 adds an exclamation mark, which makes It's! in all. A
    // bare '' gives an empty string.
    std::string result;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\'') {
            ++i;
            while (true) {
                if (i >= text.size())
                    throw ELayoutError(lineNumber, "unterminated string");
                if (text[i] == '\'') {
                    // Looks one character ahead: a quote followed by another is text, a lone one
                    // closes the part.
                    if (i + 1 < text.size() && text[i + 1] == '\'') {
                        result += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                result += text[i++];
            }
        } else if (text[i] == '#') {
            std::uint32_t code = 0;
            const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + text.size(), code);
            // from_chars reports missing digits and numbers too large for 32 bits. The rest
            // refuses zero, the surrogates, which UTF-8 cannot carry, and values past the last
            // Unicode code point.
            if (error != std::errc() || end == text.data() + i + 1 || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                throw ELayoutError(lineNumber, "bad character code in " + std::string(text));
            const char32_t character = code;
            result += QString::fromUcs4(&character, 1).toStdString();
            // from_chars stops at the first character that is no digit, so a quoted part or
            // another code may follow at once.
            i = end - text.data();
        } else {
            throw ELayoutError(lineNumber, "not a value: " + std::string(text));
        }
    }
    return result;
}

} // namespace

ELayoutError::ELayoutError(int line, const std::string &message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), FLine(line)
{
}

// Keeps views into the given text, which must outlive the reader. Blank lines and comments are
// dropped but still counted, so an error names the line as it stands in the layout.
TLayoutReader::TLayoutReader(std::string_view text)
{
    int number = 0;
    // The last line sets start to size + 1, which ends the loop: "a\nb", of size 3, is read at 0
    // and 2, and start is then 4.
    for (std::size_t start = 0; start <= text.size(); ++number) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        if (!line.empty() && !line.starts_with("//"))
            FLines.push_back({number + 1, line});
        start = end + 1;
    }
}

void TLayoutReader::ReadRoot(TComponent &root, const std::function<void()> &RootRead)
{
    if (FLines.empty())
        throw ELayoutError(1, "the layout is empty");
    const TLine &first = FLines.front();
    const auto header = ParseObjectHeader(first.text);
    if (!header)
        throw ELayoutError(first.number, "expected 'object Name: TClass'");
    // The names must be equal; a layout for an ancestor or a descendant of the root's class is
    // refused as well.
    if (header->className != root.ClassType().ClassName())
        throw ELayoutError(first.number,
                           "the layout is for " + std::string(header->className) + ", not " + root.ClassType().ClassName());
    root.SetName(std::string(header->name));

    CheckNesting();
    // A root already loading (a form reading its own layout) ends its loading itself.
    const bool ownLoading = !root.Loading();
    root.BeginLoading();
    // The blocks not yet closed, innermost last: that one receives the next property or object. It
    // runs empty at the root's own 'end', after which any further line is an error.
    std::vector<TObject *> open{&root};
    std::set<std::string, std::less<>> names;
    bool rootRead = false;
    // The exchange makes this run at most once, however many objects stand directly in the root.
    const auto readRoot = [&] {
        if (!std::exchange(rootRead, true) && RootRead)
            RootRead();
    };
    for (std::size_t i = 1; i < FLines.size(); ++i) {
        const TLine &line = FLines[i];
        if (open.empty())
            throw ELayoutError(line.number, "text after the last 'end'");
        // With only the root open, its first nested object or its own 'end' triggers the call, so
        // a root without objects gets it too.
        if (open.size() == 1 && (line.text == "end" || line.text.starts_with("object ")))
            readRoot();
        if (line.text == "end") {
            open.pop_back();
        } else if (line.text.starts_with("object ")) {
            TComponent *child = CreateChild(root, *open.back(), line);
            if (!names.insert(child->Name()).second)
                throw ELayoutError(line.number, "a second object named " + child->Name());
            open.push_back(child);
        } else {
            ReadProperty(*open.back(), root, line);
        }
    }
    if (!open.empty())
        throw ELayoutError(FLines.back().number, "missing 'end'");
    // A field left unbound would be a null control the first time a handler reaches for it.
    for (const TFieldInfo *field : root.ClassType().AllFields())
        if (!names.contains(field->name))
            throw ELayoutError(FLines.back().number, "no object " + field->name + " for the field of " + root.ClassType().ClassName());
    // Comes last, so that Loaded finds the whole tree built and every published field bound.
    if (ownLoading)
        root.Loaded();
}

void TLayoutReader::CheckNesting() const
{
    std::size_t depth = 0;
    for (const TLine &line : FLines) {
        // The root's own block counts as a level, hence the + 1: with a limit of 64, a depth of 65
        // passes and 66 throws.
        if (line.text.starts_with("object ") && ++depth > maxNesting + 1)
            throw ELayoutError(line.number, "objects nested more than " + std::to_string(maxNesting) + " deep");
        // depth is unsigned, so a surplus 'end' must not take it below zero; ReadRoot reports such
        // a line itself.
        if (line.text == "end" && depth > 0)
            --depth;
    }
}

TComponent *TLayoutReader::CreateChild(TComponent &root, TObject &enclosing, const TLine &line)
{
    const auto header = ParseObjectHeader(line.text);
    if (!header)
        throw ELayoutError(line.number, "expected 'object Name: TClass'");
    const std::string_view name = header->name;
    const std::string_view className = header->className;

    const TClass &rootClass = root.ClassType();
    // Two lookups that may find different fields when several share a class: the one found by
    // class knows how to create the object, the one found by name receives it.
    const TFieldInfo *kind = rootClass.FindFieldClass(className);
    if (!kind)
        throw ELayoutError(line.number, "unknown class " + std::string(className));
    const TFieldInfo *field = rootClass.FindField(name);
    if (!field)
        throw ELayoutError(line.number, "no field " + std::string(name) + " in " + rootClass.ClassName());
    auto *parent = dynamic_cast<TWinControl *>(&enclosing);
    if (!parent)
        throw ELayoutError(line.number, "a " + enclosing.ClassType().ClassName() + " holds no controls");

    // The class, the field and the enclosing control are checked before this, so a line failing
    // there builds nothing. The root becomes the owner, whichever control encloses the child.
    TComponent *child = kind->create(&root);
    child->SetName(std::string(name));
    // A component that is no control gets no parent, though it too has to stand inside a
    // TWinControl.
    if (auto *control = dynamic_cast<TControl *>(child))
        control->SetParent(parent);
    // Class and field name were looked up separately, so each can be known and still not fit the
    // other; assign reports that by returning false.
    if (!field->assign(root, child))
        throw ELayoutError(line.number, "field " + std::string(name) + " is a " + field->type->ClassName() + ", not a " +
                                            std::string(className));
    return child;
}

void TLayoutReader::ReadProperty(TObject &target, TComponent &root, const TLine &line)
{
    // Only the first '=' splits the line, so a value may contain more: Caption = 'a=b' gives the
    // path Caption and the value 'a=b'.
    const auto equals = line.text.find('=');
    if (equals == std::string_view::npos)
        throw ELayoutError(line.number, "expected 'Property = value'");
    const auto path = Trim(line.text.substr(0, equals));
    if (!IsPath(path))
        throw ELayoutError(line.number, "not a property name: " + std::string(path));
    // Stays outside the try, since an ELayoutError from here already carries its line number.
    const TValue value = ParseValue(Trim(line.text.substr(equals + 1)), line);
    try {
        const TPropRef property = ResolveProperty(target, path);
        if (property.Info->kind == TPropKind::WriteOnly)
            throw EPropertyError("property " + property.Info->name + " of " + property.Holder->ClassType().ClassName() +
                                 " is write-only: a layout cannot store it");
        if (property.Info->kind != TPropKind::Event)
            return WriteProperty(property, value);
        if (value.kind != TValue::Kind::Ident)
            throw EPropertyError("an event takes a handler's name");
        // The handler is looked up in the root's class and made for the root, even when the event
        // belongs to a nested object or one of its sub-objects.
        const TMethodInfo *method = root.ClassType().FindMethod(value.text);
        if (!method)
            throw EPropertyError("unknown handler " + value.text + " of " + root.ClassType().ClassName());
        property.Info->bind(*property.Holder, method->handler(root));
    } catch (const EPropertyError &e) {
        // A property error knows nothing of the layout, so its message is raised again with the
        // line number.
        throw ELayoutError(line.number, e.what());
    }
}

TValue TLayoutReader::ParseValue(std::string_view text, const TLine &line) const
{
    if (text.empty())
        throw ELayoutError(line.number, "missing value");
    if (IsIdent(text))
        return TValue::Ident(std::string(text));
    // from_chars takes a minus but no plus, so "+5" goes on to ParseString and is refused there.
    // The whole text must be used up: "12px" stops at the p and throws.
    if (text[0] == '-' || (text[0] >= '0' && text[0] <= '9')) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size())
            throw ELayoutError(line.number, "not a number: " + std::string(text));
        return TValue::Integer(number);
    }
    return TValue::String(ParseString(text, line.number));
}
