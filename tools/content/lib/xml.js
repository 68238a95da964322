// Our XML: a template in which <t en="..." es="..."/> stands for the six translations.
// It is written out as the app's reader needs it: no comments, and no blanks round a text.
import { ContentError, translated } from './content.js';
import { Template, element, elementsOf, escape, serialize } from './template.js';

const fileName = /^[\w./-]+\.(png|jpg|mp3|json|atlas)$/;

export const translations = (texts) =>
  Object.entries(texts).map(([lang, text]) => element('translation', { lang }, [text]));

const dialect = {
  ending: '.xml',
  // Attributes that the part does not declare go to its first element.
  placePart(nodes, attributes) {
    Object.assign(elementsOf(nodes)[0]?.attributes ?? {}, attributes);
    return nodes;
  },
  elements: {
    t: ({ attributes }, source) => translations(translated(attributes, source, `"${attributes.en}"`)),
  },
};

function check(node, content, source) {
  const { actions, type } = node.attributes;
  if (/\s/.test(actions ?? '')) throw new ContentError(source, `blanks in the actions "${actions}"`);
  // A button of the control bar takes both from the app.
  const places = [['left', 'fromdeviceleft', 'fromdeviceright', 'controlbar'], ['top', 'fromdevicetop', 'fromdevicebottom', 'controlbar']];
  if (node.name === 'item' && type && !places.every((names) => names.some((name) => name in node.attributes)))
    throw new ContentError(source, `the ${type} item "${node.attributes.id ?? ''}" needs left and top`);

  const given = node.children.filter((child) => child.name === 'translation');
  if (given.length > 1)
    translated(Object.fromEntries(given.map((one) => [one.attributes.lang, textOf(one)])), source, `<${node.name}>`);

  for (const value of [textOf(node), ...Object.values(node.attributes)])
    if (fileName.test(value)) content.expect(value.replace(/^(\.\.\/)+/, ''), source);
  for (const child of elementsOf(node.children)) check(child, content, source);
}

const textOf = (node) => node.children.filter((child) => typeof child === 'string').join('').trim();

/** The plain, checked XML tree of a source, or of a text that stands for one. */
export function expandXml(content, source, text = content.text(source), globals = {}) {
  const root = new Template(content, dialect, globals).expandText(text, source);
  check(root, content, source);
  return root;
}

function lines(node, indent) {
  const children = elementsOf(node.children);
  const text = textOf(node);
  if (children.length === 0) return `${indent}${serialize({ ...node, children: text ? [text] : [] })}\n`;
  const opening = serialize({ ...node, children: [] }).replace(/\/>$/, '>');
  // Blanks between the children would become part of a text that stands beside them.
  if (text) return `${indent}${opening}${escape(text)}${children.map((child) => lines(child, '').trim()).join('')}</${node.name}>\n`;
  return `${indent}${opening}\n${children.map((child) => lines(child, `${indent}\t`)).join('')}${indent}</${node.name}>\n`;
}

export const writeXml = (root) => `<?xml version="1.0"?>\n${lines(root, '')}`;
