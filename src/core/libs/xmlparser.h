// The app's lenient XML reader, its node tree and a small writer.
// The reader is one scan for tags: it validates nothing, and comments are plain text to it.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "platform/files.h"

namespace frostfin {

/// Malformed text, or content that lacks something its reader requires.
struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kWhitespace = " \t\n\v\f\r";

/// How content writes a number: in decimal, with blanks allowed around it. Absent unless it is a finite one.
std::optional<double> toNumber(std::string_view text);

/// A cheap handle: copies share the node and keep it alive. Attribute names are written without "@".
class XmlNode {
public:
    struct Property {
        std::string name, value;
    };

    /// Without a name it is a document node.
    explicit XmlNode(std::string name = {});

    const std::string& name() const;
    void setName(std::string name);
    const std::optional<std::string>& value() const;
    void setValue(std::string value);
    void appendValue(std::string_view text);
    /// The value, or "".
    std::string text() const { return value().value_or(""); }

    const std::vector<XmlNode>& children() const;
    std::vector<XmlNode> children(std::string_view tag) const;
    /// The `tag` children of the first `list` child, as in children("puzzles", "puzzle").
    std::vector<XmlNode> children(std::string_view list, std::string_view tag) const;
    std::optional<XmlNode> child(std::string_view tag) const;
    std::size_t numChildren() const;
    void addChild(XmlNode node);
    void removeChild(const XmlNode& node);

    const std::vector<Property>& properties() const;
    std::size_t numProperties() const;
    void addProperty(std::string name, std::string value);
    void setProperty(std::string_view name, std::string value);
    void removeProperty(std::string_view name);

    std::optional<std::string> attribute(std::string_view name) const;
    /// Absent when the attribute is missing or not a finite number.
    std::optional<double> number(std::string_view name) const;
    std::optional<int> integer(std::string_view name) const;
    /// Whether the attribute reads as the number 1.
    bool flag(std::string_view name) const;
    /// @left and @top, each 0 when absent.
    Point position() const;
    /// @width and @height, when it has both.
    std::optional<Size> size() const;

    // These throw an XmlError that names the element and what it lacks.
    XmlNode required(std::string_view tag) const;
    std::string requiredAttribute(std::string_view name) const;
    double requiredNumber(std::string_view name) const;
    int requiredInteger(std::string_view name) const;

    /// The same node, not merely an equal one.
    bool operator==(const XmlNode&) const = default;

private:
    struct Data;
    std::shared_ptr<Data> pData;
};

namespace xmlparser {

/// Throws an XmlError for a closing tag with nothing open and for an element left open.
XmlNode ParseXmlText(std::string_view text);
/// Absent, and logged, when the file cannot be opened. Malformed text throws.
std::optional<XmlNode> loadFile(const std::string& file, Directory directory = Directory::resource);
/// The file's top-level element of that name. Never throws: a malformed file is logged and counts as missing.
std::optional<XmlNode> loadRoot(const std::string& file, std::string_view root,
                                Directory directory = Directory::resource);

bool saveFile(const std::string& text, const std::string& file, Directory directory = Directory::documents);
bool saveXMLToFile(const XmlNode& node, const std::string& file, Directory directory = Directory::documents);
std::string toString(const XmlNode& node, std::string start = "<?xml version=\"1.0\"?>\n", int depth = 0);

void ParseArgs(XmlNode& node, std::string_view text);
std::string FromXmlString(std::string_view text);
std::string ToXmlString(std::string_view text);

}  // namespace xmlparser
}  // namespace frostfin
