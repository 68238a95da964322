/*
 * Turns text into a tree of XmlNodes and back, and loads and saves such trees. ParseXmlText() asks
 * nextTag() for one tag after another, gives the text between tags to the innermost open element,
 * and keeps the open elements on a stack whose bottom is the nameless document node. An element
 * joins its parent when it is closed. FromXmlString() decodes text on the way in; the writer does
 * not encode, so text with special characters has to pass through ToXmlString() before it goes
 * into a node.
 */
#include "core/libs/xmlparser.h"

#include <charconv>

#include "engine/data/utf8.h"
#include "engine/engine.h"

namespace frostfin::xmlparser {
namespace {

constexpr auto kNone = std::string_view::npos;

// The reader works on bytes and must not change with the locale, so it has its own character classes.
bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isTagNameCharacter(char c) {
    return isLetterOrDigit(c) || c == '_' || c == ':';
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(kWhitespace) == kNone;
}

/// Where the run of accepted characters that starts at `from` ends.
std::size_t endOfRun(std::string_view text, std::size_t from, bool (*accepts)(char)) {
    while (from < text.size() && accepts(text[from])) ++from;
    return from;
}

// The attributes are a view into the parsed text, which must outlive the tag. They include the
// slash of a self-closing tag, which ParseArgs() skips.
struct Tag {
    std::size_t begin, end;
    std::string name;
    std::string_view attributes;
    bool closes, closesItself;
};

std::optional<Tag> nextTag(std::string_view text, std::size_t from) {
    for (auto begin = text.find('<', from); begin != kNone; begin = text.find('<', begin + 1)) {
        const bool closes = text.substr(begin + 1).starts_with('/');
        const auto nameBegin = begin + (closes ? 2 : 1), nameEnd = endOfRun(text, nameBegin, isTagNameCharacter);
        // A "<" with no name after it, as at the start of the XML declaration or a comment, is
        // passed over and stays in the text run.
        if (nameEnd == nameBegin) continue;
        // The first ">" ends the tag, even inside a quoted value, so a value has to write it as
        // "&gt;". If none is left, no later tag can end either.
        const auto last = text.find('>', nameEnd);
        if (last == kNone) break;
        return Tag{.begin = begin,
                   .end = last + 1,
                   .name = std::string(text.substr(nameBegin, nameEnd - nameBegin)),
                   .attributes = text.substr(nameEnd, last - nameEnd),
                   .closes = closes,
                   .closesItself = text[last - 1] == '/'};
    }
    return {};
}

XmlNode elementOf(const Tag& tag) {
    XmlNode element(tag.name);
    ParseArgs(element, tag.attributes);
    return element;
}

void closeElement(std::vector<XmlNode>& open, const std::string& name, std::size_t position) {
    if (open.size() == 1) throw XmlError("XmlParser: nothing to close with " + name);
    XmlNode element = std::move(open.back());
    open.pop_back();
    // A wrong name is only logged, and the innermost element is closed all the same. If b is open
    // inside a, a closing tag for a closes b; a stays open, and unless another tag closes it
    // ParseXmlText() throws at the end.
    if (element.name() != name) {
        logLine("XMLError {}", name);
        logLine("XmlParser: trying to close {} with {} at character {}", element.name(), name, position + 1);
    }
    open.back().addChild(std::move(element));
}

std::string replaced(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result;
    // Replacements go to the result and are not searched again. The pattern must not be empty, or
    // the loop would never move on.
    for (std::size_t at; (at = text.find(pattern)) != kNone; text.remove_prefix(at + pattern.size()))
        result.append(text.substr(0, at)).append(replacement);
    return result.append(text);
}

/// One byte up to 255, UTF-8 above. A number that is no character stays as written.
std::string decodeReferences(std::string_view text, std::string_view opening, int base) {
    constexpr std::uint32_t kLastByte = 0xFF, kLastCharacter = 0x10FFFF;
    std::string result;
    for (std::size_t at; (at = text.find(opening)) != kNone;) {
        result.append(text.substr(0, at));
        text.remove_prefix(at + opening.size());
        std::uint32_t code = 0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), code, base);
        const std::string_view rest = text.substr(stop - text.data());
        if (error != std::errc{} || code > kLastCharacter || !rest.starts_with(';')) {
            result.append(opening);
            continue;
        }
        // ToXmlString() writes byte by byte, so the two UTF-8 bytes of "é" go out as
        // "&#xC3;&#xA9;". Codes up to 255 must come back as single bytes to restore them.
        result += code <= kLastByte ? std::string(1, static_cast<char>(code)) : utf8::encode(code);
        text = rest.substr(1);
    }
    return result.append(text);
}

void writeNode(std::string& out, const XmlNode& node, int depth) {
    const std::string indent(depth, '\t');
    out += indent + "<" + node.name();
    for (const auto& [name, value] : node.properties()) out += fmt::format(" {}=\"{}\"", name, value);
    // A value is written on one line, since added blanks would become part of it. Children are
    // written only for a node without a value.
    if (node.value()) {
        out += fmt::format(">{}</{}>\n", *node.value(), node.name());
    } else if (node.children().empty()) {
        out += " />\n";
    } else {
        out += ">\n";
        for (const XmlNode& child : node.children()) writeNode(out, child, depth + 1);
        out += fmt::format("{}</{}>\n", indent, node.name());
    }
}

}  // namespace

XmlNode ParseXmlText(std::string_view text) {
    std::vector<XmlNode> open{XmlNode()};
    std::size_t position = 0;
    while (const auto tag = nextTag(text, position)) {
        const std::string_view run = text.substr(position, tag->begin - position);
        // Blank runs such as indentation are dropped; other runs keep their blanks.
        if (!isBlank(run)) open.back().appendValue(FromXmlString(run));

        if (tag->closesItself)
            open.back().addChild(elementOf(*tag));
        else if (tag->closes)
            closeElement(open, tag->name, position);
        else
            open.push_back(elementOf(*tag));
        position = tag->end;
    }
    if (open.size() > 1) throw XmlError("XmlParser: unclosed " + open.back().name());
    // The result is the document node; the root element is one of its children.
    return open.front();
}

void ParseArgs(XmlNode& node, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto nameEnd = endOfRun(text, at, isLetterOrDigit), valueBegin = nameEnd + 2;
        const std::string_view opening = text.substr(nameEnd, 2);
        // An attribute needs its name directly followed by "=" and a quote. Anything else moves on
        // by the run and one character: in ` x="1"/` the space is skipped, x gets "1" and the
        // slash is skipped.
        const bool isAttribute = nameEnd > at && (opening == "=\"" || opening == "='");
        const auto valueEnd = isAttribute ? text.find(opening.back(), valueBegin) : kNone;
        if (valueEnd != kNone)
            node.addProperty(std::string(text.substr(at, nameEnd - at)),
                             FromXmlString(text.substr(valueBegin, valueEnd - valueBegin)));
        at = (valueEnd != kNone ? valueEnd : nameEnd) + 1;
    }
}

std::string FromXmlString(std::string_view text) {
    if (text.find('&') == kNone) return std::string(text);
    std::string result = decodeReferences(decodeReferences(text, "&#x", 16), "&#", 10);
    // "&amp;" comes last so that "&amp;lt;" ends as "&lt;" and is not decoded a second time into
    // "<".
    for (const auto& [entity, character] :
         {std::pair{"&quot;", "\""}, {"&apos;", "'"}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}})
        result = replaced(result, entity, character);
    return result;
}

std::string ToXmlString(std::string_view text) {
    std::string result;
    // Unsigned, so that a byte above 127 is formatted as a positive number of two hex digits.
    for (const unsigned char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            default: result += c == '\t' || (c >= ' ' && c <= '~') ? std::string(1, c) : fmt::format("&#x{:X};", c);
        }
    }
    return result;
}

std::string toString(const XmlNode& node, std::string start, int depth) {
    writeNode(start, node, depth);
    return start;
}

std::optional<XmlNode> loadFile(const std::string& file, Directory directory) {
    if (const auto text = files().read(file, directory)) return ParseXmlText(*text);
    logLine("{}: cannot be opened", file);
    return {};
}

std::optional<XmlNode> loadRoot(const std::string& file, std::string_view root, Directory directory) {
    try {
        // A well-formed file without that element gives an absent result with no log line.
        if (const auto document = loadFile(file, directory)) return document->child(root);
    } catch (const XmlError& error) {
        // Content is ours and must be whole; a save may be spoilt, and is set aside by its reader.
        if (directory == Directory::resource)
            reportFault(Fault::Kind::corruptFile, fmt::format("{}: {}", file, error.what()));
        else
            logLine("{}: {}", file, error.what());
    }
    return {};
}

bool saveFile(const std::string& text, const std::string& file, Directory directory) {
    if (files().write(file, text, directory)) return true;
    reportFault(Fault::Kind::unsavedFile, fmt::format("{} could not be saved", file));
    return false;
}

bool saveXMLToFile(const XmlNode& node, const std::string& file, Directory directory) {
    return saveFile(toString(node), file, directory);
}

}  // namespace frostfin::xmlparser
