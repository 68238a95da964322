// Our SVG: a template in which <stock> places a stock picture and <part> one of our own. And its rendering.
import { createRequire } from 'node:module';
import { ContentError } from './content.js';
import { fontFiles } from './fontfiles.js';
import { Template, element, serialize } from './template.js';

const require = createRequire(import.meta.url);

/** Each copy of a picture needs ids of its own, or its gradients and clips would be mistaken for another's. */
function withOwnIds(root, template) {
  const ids = new Set();
  const collect = (node) => (node.attributes?.id && ids.add(node.attributes.id), node.children?.forEach(collect));
  collect(root);
  const prefix = `p${++template.instances}-`;
  const rename = (name, value) => {
    if (name === 'id') return prefix + value;
    if (name === 'href') return ids.has(value.slice(1)) ? `#${prefix}${value.slice(1)}` : value;
    return value.replace(/url\(#(.+?)\)/g, (whole, id) => (ids.has(id) ? `url(#${prefix}${id})` : whole));
  };
  const copy = (node) => {
    if (!node.name) return node;
    const attributes = Object.entries(node.attributes).map(([name, value]) => [name, rename(name, value)]);
    return element(node.name, Object.fromEntries(attributes), node.children.map(copy));
  };
  return ids.size ? copy(root) : root;
}

function placed(nodes, { x = 0, y = 0, scale = 1, rotate = 0, flip, transform = '', ...rest }) {
  const mirror = String(flip) === 'true' ? -1 : 1;
  const placing = `${transform} translate(${x} ${y}) rotate(${rotate}) scale(${scale * mirror} ${scale})`;
  return [element('g', rest, [element('g', { transform: placing.trim() }, nodes)])];
}

function stock({ attributes: { name, size = 128, anchor, recolor = '', ...placement } }, source, template) {
  const set = require('@iconify-json/noto/icons.json');
  const icon = set.icons[set.aliases[name]?.parent ?? name];
  if (!icon) throw new ContentError(source, `there is no stock picture "${name}"`);
  let body = icon.body.replace(/(id="|url\(#|href="#)/g, `$1s${++template.instances}-`);
  for (const [, from, to] of recolor.matchAll(/(#\w+)\s*=\s*(#\w+)/g))
    body = body.replace(new RegExp(`${from}\\b`, 'gi'), to);

  const { width = set.width, height = set.height } = icon;
  const origin = `scale(${size / height}) translate(${-width / 2} ${anchor === 'bottom' ? -height : -height / 2})`;
  return placed([element('g', { transform: origin }, [{ raw: body }])], placement);
}

const dialect = { ending: '.svg', instantiate: withOwnIds, placePart: placed, elements: { stock } };

/** The plain SVG tree of a source, or of a text that stands for one. */
export const expandSvg = (content, source, text = content.text(source), globals = {}) =>
  new Template(content, dialect, globals).expandText(text, source);

/** The renderer's picture of an expanded <svg> element: `asPng()`, or `pixels` (premultiplied), `width`, `height`. */
export function rasterize(root, scale = 1) {
  const { Resvg } = require('@resvg/resvg-js');
  const namespaces = { xmlns: 'http://www.w3.org/2000/svg', 'xmlns:xlink': 'http://www.w3.org/1999/xlink' };
  const text = serialize(element('svg', { ...root.attributes, ...namespaces }, root.children));
  const files = text.includes('<text') ? Object.values(fontFiles) : [];
  const font = { loadSystemFonts: false, fontFiles: files, defaultFontFamily: 'Nunito' };
  return new Resvg(text, { font, fitTo: { mode: 'zoom', value: scale } }).render();
}

/** PNG or JPEG bytes, by the ending of `file`. */
export async function renderPicture(root, file) {
  const picture = rasterize(root);
  if (!file.endsWith('.jpg')) return picture.asPng();
  const raw = { width: picture.width, height: picture.height, channels: 4 };
  return require('sharp')(picture.pixels, { raw }).removeAlpha().jpeg({ quality: 90, chromaSubsampling: '4:4:4' }).toBuffer();
}
