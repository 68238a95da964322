// Our SVG: a template in which <stock> places a stock picture, <part> one of our own and <animal> a card animal.
// And its rendering.
import { createRequire } from 'node:module';
import path from 'node:path';
import { ContentError } from './content.js';
import { fontFiles } from './fontfiles.js';
import { Template, element, elementsOf, parse, serialize } from './template.js';

const require = createRequire(import.meta.url);
const ANIMALS = 'resource/album/tradingcards/animals';
const MEASURING_PIXELS = 400;
const namespaces = { xmlns: 'http://www.w3.org/2000/svg', 'xmlns:xlink': 'http://www.w3.org/1999/xlink' };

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
    const attributes = Object.entries(node.attributes).map(([name, value]) => [name, rename(name, String(value))]);
    return element(node.name, Object.fromEntries(attributes), node.children.map(copy));
  };
  return ids.size ? copy(root) : root;
}

function placed(nodes, { x = 0, y = 0, scale = 1, rotate = 0, flip, transform = '', ...rest }) {
  const mirror = String(flip) === 'true' ? -1 : 1;
  const placing = `${transform} translate(${x} ${y}) rotate(${rotate}) scale(${scale * mirror} ${scale})`;
  return [element('g', rest, [element('g', { transform: placing.trim() }, nodes)])];
}

/** A few stock pictures (the gorilla, the package) have leftovers outside their square. */
function withoutStrays(body, width, height) {
  const { Resvg } = require('@resvg/resvg-js');
  const boxOf = (nodes) => {
    const text = serialize(element('svg', { width, height, ...namespaces }, nodes));
    return new Resvg(text, { font: { loadSystemFonts: false } }).getBBox();
  };
  const whole = boxOf([{ raw: body }]);
  if (whole.width < 1.1 * width && whole.height < 1.1 * height) return [{ raw: body }];
  const isOutside = (box) => box && (box.x > width || box.y > height || box.x + box.width < 0 || box.y + box.height < 0);
  return elementsOf(parse(`<g>${body}</g>`).children).filter((node) => !isOutside(boxOf([node])));
}

function stock({ attributes: { name, size = 128, anchor, recolor = '', ...placement } }, source, template) {
  const set = require('@iconify-json/noto/icons.json');
  const icon = set.icons[set.aliases[name]?.parent ?? name];
  if (!icon) throw new ContentError(source, `there is no stock picture "${name}"`);
  let body = icon.body.replace(/(id="|url\(#|href="#)/g, `$1s${++template.instances}-`);
  for (const [, from, to] of recolor.matchAll(/(#\w+)\s*=\s*(#\w+)/g))
    body = body.replace(new RegExp(`${from}\\b`, 'gi'), to);

  const { width = set.width, height = set.height } = icon;
  const nodes = withoutStrays(body, width, height);
  // Most pictures leave a margin below what they show, and some a wide one: one standing on something is seated by
  // the bottom of its painting, or it would hover.
  const painting = element('svg', { viewBox: `0 0 ${width} ${height}` }, nodes);
  const bottom = anchor === 'bottom' ? paintedBox(painting).bottom : height / 2;
  const origin = `scale(${size / height}) translate(${-width / 2} ${-bottom})`;
  return placed([element('g', { transform: origin }, nodes)], placement);
}

/** The parts of a rig that are not shown at rest, being see-through or hidden: a game fades them in now and then. */
export const unseenParts = (parts = {}) =>
  new Set(Object.keys(parts).filter((name) => parts[name].alpha === 0 || parts[name].hidden));

/** Leaves out what a rig's drawing holds for other moments and skins: "eyes.closed", "hat@winter". */
const atRest = (nodes) => nodes.filter((node) => !/[.@]/.test(node.attributes?.id ?? ''));

/** The box round all that a drawing paints, in its own coordinates. */
function paintedBox({ attributes: { width, height, viewBox = `0 0 ${width} ${height}` }, children }) {
  const [x, y, ...extent] = viewBox.split(/[ ,]+/).map(Number);
  const scale = MEASURING_PIXELS / Math.max(...extent);
  const { pixels, width: stride } = rasterize(element('svg', { viewBox }, children), scale);
  let [left, top, right, bottom] = [Infinity, Infinity, 0, 0];
  for (let i = 0; i < pixels.length / 4; i++) {
    if (pixels[4 * i + 3] < 128) continue;
    const [column, row] = [i % stride, Math.floor(i / stride)];
    [left, top, right, bottom] = [Math.min(left, column), Math.min(top, row), Math.max(right, column + 1), row + 1];
  }
  return { middle: x + (left + right) / 2 / scale, bottom: y + bottom / scale, width: (right - left) / scale, height: (bottom - top) / scale };
}

function animal({ attributes: { name, size = 128, width = Infinity, ...placement } }, source, template) {
  const rigSource = `${ANIMALS}/${name}.rig.yaml`;
  if (!template.content.has(rigSource)) throw new ContentError(source, `there is no animal "${name}"`);
  const whole = rigDrawing(template.content, rigSource, template);
  const unseen = unseenParts(template.content.yaml(rigSource).parts);
  const shown = { ...whole, children: whole.children.filter((node) => !unseen.has(node.attributes?.id)) };
  const drawing = withOwnIds(shown, template);
  const figure = atRest(drawing.children);
  const box = paintedBox({ ...drawing, children: figure });
  const scale = Math.min(size / box.height, width / box.width);
  const mirror = template.content.yaml(rigSource).facing === 'right' ? -1 : 1;
  const transform = `scale(${scale * mirror} ${scale}) translate(${-box.middle} ${-box.bottom})`;
  return placed([element('g', { transform }, figure)], placement);
}

const dialect = {
  ending: '.svg',
  instantiate: withOwnIds,
  placePart: (nodes, placement) => placed(atRest(nodes), placement),
  elements: { stock, animal },
};

/** The plain SVG tree of a source, or of a text that stands for one. */
export const expandSvg = (content, source, text = content.text(source), globals = {}) =>
  new Template(content, dialect, globals).expandText(text, source);

/** The expanded picture of `name.rig.yaml`: its stock picture or its drawing. */
export function rigDrawing(content, source, template = new Template(content, dialect), settings = content.yaml(source)) {
  const { basename, dirname, join } = path.posix;
  const { stock: name, drawing = `_${basename(source, '.rig.yaml')}.svg` } = settings;
  if (name) return template.expandText(`<svg viewBox="0 0 128 128"><stock id="body" name="${name}" x="64" y="64"/></svg>`, source);
  const file = join(dirname(source), drawing);
  return template.expandText(content.text(file), file);
}

/** The renderer's picture of an expanded <svg> element: `asPng()`, or `pixels` (premultiplied), `width`, `height`. */
export function rasterize(root, scale = 1) {
  const { Resvg } = require('@resvg/resvg-js');
  const text = serialize(element('svg', { ...root.attributes, ...namespaces }, root.children));
  const files = text.includes('<text') ? Object.values(fontFiles) : [];
  const font = { loadSystemFonts: false, fontFiles: files, defaultFontFamily: 'Nunito' };
  return new Resvg(text, { font, fitTo: { mode: 'zoom', value: scale } }).render();
}

/**
 * PNG or JPEG bytes, by the ending of `file`. A PNG is written again without row filters: for our flat colours that
 * makes it smaller than the renderer's own, and a third quicker to decode.
 */
export async function renderPicture(root, file) {
  const picture = rasterize(root);
  if (!file.endsWith('.jpg')) return require('sharp')(picture.asPng()).png({ compressionLevel: 9, adaptiveFiltering: false }).toBuffer();
  const raw = { width: picture.width, height: picture.height, channels: 4 };
  return require('sharp')(picture.pixels, { raw }).removeAlpha().jpeg({ quality: 90, chromaSubsampling: '4:4:4' }).toBuffer();
}
