/*
 * Stores the nodes of the XML tree and answers questions about them. A node is a shared pointer to
 * one Data record, so a change made through one handle shows in its copies. The typed getters are
 * layered: attribute() finds the text, number() parses it with toNumber(), and integer(), flag(),
 * position() and size() work from number(). The required getters turn an absent result into an
 * XmlError.
 */
#include <fmt/core.h>

#include <charconv>
#include <climits>
#include <utility>

#include "core/libs/tablehelper.h"
#include "core/libs/xmlparser.h"
#include "engine/base/log.h"

namespace frostfin {

std::optional<double> toNumber(std::string_view text) {
    // Blank text makes the search return npos, which min() cuts to the size; on the next line npos
    // + 1 wraps to 0. The empty rest then fails in from_chars.
    text.remove_prefix(std::min(text.find_first_not_of(kWhitespace), text.size()));
    text = text.substr(0, text.find_last_not_of(kWhitespace) + 1);
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and is refused,
    // where dropping it would yield -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" is refused. from_chars also reads "inf" and "nan",
    // which the last test turns away.
    if (error != std::errc{} || stop != text.data() + text.size() || !std::isfinite(number)) return {};
    return number;
}

struct XmlNode::Data {
    std::string name;
    std::optional<std::string> value;
    std::vector<XmlNode> children;
    std::vector<Property> properties;
    std::vector<Property> unlisted;  // removed, and so no longer written, but still readable

    // Frees the subtree in a loop, as deep nesting would overflow the stack in a recursion.
    ~Data() {
        while (!children.empty()) {
            const XmlNode last = std::move(children.back());
            children.pop_back();
            // With a count of 1 this handle is the last one, so the children move up into this
            // list and `last` dies childless, without recursion. A node that is held elsewhere
            // keeps its children.
            if (last.pData.use_count() == 1) merge(children, std::exchange(last.pData->children, {}));
        }
    }
};

namespace {

template <class T>
T orThrow(std::optional<T> found, const XmlNode& node, std::string_view kind, std::string_view name) {
    if (!found) throw XmlError(fmt::format("<{}> lacks the {} \"{}\"", node.name(), kind, name));
    return *std::move(found);
}

}  // namespace

XmlNode::XmlNode(std::string name) : pData(std::make_shared<Data>()) {
    setName(std::move(name));
}

const std::string& XmlNode::name() const {
    return pData->name;
}

void XmlNode::setName(std::string name) {
    pData->name = std::move(name);
}

const std::optional<std::string>& XmlNode::value() const {
    return pData->value;
}

void XmlNode::setValue(std::string value) {
    pData->value = std::move(value);
}

void XmlNode::appendValue(std::string_view text) {
    // Text split by a child element is joined: "a" before the child and "c" after it give "ac".
    if (!pData->value) pData->value.emplace();
    pData->value->append(text);
}

const std::vector<XmlNode>& XmlNode::children() const {
    return pData->children;
}

std::vector<XmlNode> XmlNode::children(std::string_view tag) const {
    std::vector<XmlNode> found;
    for (const XmlNode& node : children())
        if (node.name() == tag) found.push_back(node);
    return found;
}

std::vector<XmlNode> XmlNode::children(std::string_view list, std::string_view tag) const {
    const auto holder = child(list);
    return holder ? holder->children(tag) : std::vector<XmlNode>{};
}

std::optional<XmlNode> XmlNode::child(std::string_view tag) const {
    for (const XmlNode& node : children())
        if (node.name() == tag) return node;
    return {};
}

std::size_t XmlNode::numChildren() const {
    return children().size();
}

void XmlNode::addChild(XmlNode node) {
    pData->children.push_back(std::move(node));
}

void XmlNode::removeChild(const XmlNode& node) {
    removeItem(pData->children, node);
}

const std::vector<XmlNode::Property>& XmlNode::properties() const {
    return pData->properties;
}

std::size_t XmlNode::numProperties() const {
    return properties().size();
}

void XmlNode::addProperty(std::string name, std::string value) {
    pData->properties.push_back({std::move(name), std::move(value)});
}

void XmlNode::setProperty(std::string_view name, std::string value) {
    // addProperty() does not look for duplicates, so a name may repeat. Only the first is changed
    // here, the one attribute() finds.
    const auto found = std::ranges::find(pData->properties, name, &Property::name);
    if (found == pData->properties.end())
        addProperty(std::string(name), std::move(value));
    else
        found->value = std::move(value);
}

void XmlNode::removeProperty(std::string_view name) {
    const auto found = std::ranges::find(pData->properties, name, &Property::name);
    if (found == pData->properties.end()) return;
    pData->unlisted.push_back(std::move(*found));
    pData->properties.erase(found);
}

std::optional<std::string> XmlNode::attribute(std::string_view name) const {
    // The listed properties come first, so a value set again after removeProperty() wins over the
    // removed one.
    for (const auto* list : {&pData->properties, &pData->unlisted})
        if (const auto found = std::ranges::find(*list, name, &Property::name); found != list->end())
            return found->value;
    return {};
}

std::optional<double> XmlNode::number(std::string_view name) const {
    const std::string text = attribute(name).value_or("");
    const auto found = toNumber(text);
    if (!found && !text.empty()) logLine("XmlParser: bad number in @{} of <{}>", name, this->name());
    return found;
}

std::optional<int> XmlNode::integer(std::string_view name) const {
    const auto found = number(name);
    // The range is checked first because casting a double that int cannot hold is undefined. The
    // cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    if (!found || std::abs(*found) > INT_MAX) return {};
    return static_cast<int>(*found);
}

bool XmlNode::flag(std::string_view name) const {
    // Compares the parsed number, so "1.0" counts as set, while "true" does not and is logged as a
    // bad number.
    return number(name) == 1;
}

Point XmlNode::position() const {
    return {number("left").value_or(0), number("top").value_or(0)};
}

std::optional<Size> XmlNode::size() const {
    const auto width = number("width"), height = number("height");
    if (!width || !height) return {};
    return Size{*width, *height};
}

XmlNode XmlNode::required(std::string_view tag) const {
    return orThrow(child(tag), *this, "child", tag);
}

std::string XmlNode::requiredAttribute(std::string_view name) const {
    return orThrow(attribute(name), *this, "attribute", name);
}

double XmlNode::requiredNumber(std::string_view name) const {
    return orThrow(number(name), *this, "number", name);
}

int XmlNode::requiredInteger(std::string_view name) const {
    return orThrow(integer(name), *this, "number", name);
}

}  // namespace frostfin
