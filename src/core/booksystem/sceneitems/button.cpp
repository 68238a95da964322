/*
 * Builds a widget button from the page's size, pictures and label, and passes changes of state on
 * to it. build() has to run first, as it creates pMainObj.
 */
#include "core/booksystem/sceneitems/button.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/itemattributes.h"

namespace frostfin {
namespace {

const ItemRegistration<button> registration("button");

}  // namespace

Ref<Group> button::build(const ItemSource& source) {
    baseClassBuild(source);
    // Unlike other items' files, these ignore @path, @iscommonresource and the parent's folder.
    const auto picture = [&](const char* attribute) {
        const auto file = pItemXML.attribute(attribute);
        return file ? source.resourcePath + *file : "";
    };
    // Without a btnlabel an empty node stands in, so the style falls back to size 12 and centred,
    // and the pressed colour to #ffffff.
    const XmlNode label = pItemXML.child("btnlabel").value_or(XmlNode());
    const TextOptions style = textStyleOf(label, {.fontSize = 12, .align = Align::center});

    pMainObj =
        newButton(pDisplayGroup, {.size = {pItemXML.requiredNumber("width"), pItemXML.requiredNumber("height")},
                                  .image = picture("btnimage"),
                                  .pressedImage = picture("btnimageover"),
                                  .directory = pBasePath,
                                  .label = _->getTranslationFromXML(label).value_or(""),
                                  .font = style.font,
                                  .fontSize = style.fontSize,
                                  .align = style.align,
                                  .labelColor = style.color,
                                  .pressedLabelColor = hex2rgb(label.attribute("colorover").value_or("#ffffff"))});
    return pDisplayGroup;
}

// pEnabled only mirrors the widget's state; writing to it directly would leave the widget as it
// was.
void button::setEnabled(bool enabled) {
    pEnabled = enabled;
    pMainObj->setEnabled(enabled);
}

}  // namespace frostfin
