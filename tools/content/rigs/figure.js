// Takes a rig's drawing apart. Each top-level group becomes a picture of its own, all in one frame of pixels.
import { element, elementsOf, serialize } from '../lib/template.js';
import { Bitmap } from './bitmap.js';
import { carrier, checkKeys, contains, hangsOnHead, oval } from './bones.js';

const UNDRAWN = /^(defs|style|title|desc|clipPath|mask|filter|pattern|symbol|\w+Gradient)$/;
const MEASURING_PIXELS = 400;
const MARGIN = 4; // pixels round the drawing, so that no picture touches the edge of the frame
const SEAM = 2; // pixels that a cut-off piece shares with the rest, so that no hairline shows
const INK = '#2b2433';

/** Converts between the drawing's coordinates and pixels. */
class Frame {
  constructor([left, top, width, height], scale) {
    this.scale = scale;
    this.left = left - MARGIN / scale;
    this.top = top - MARGIN / scale;
    this.width = Math.ceil(width * scale) + 2 * MARGIN;
    this.height = Math.ceil(height * scale) + 2 * MARGIN;
  }

  toDrawing(x, y) {
    return [this.left + x / this.scale, this.top + y / this.scale];
  }

  toPixel(x, y) {
    return [Math.floor((x - this.left) * this.scale), Math.floor((y - this.top) * this.scale)];
  }

  render(markup) {
    const viewBox = [this.left, this.top, this.width / this.scale, this.height / this.scale].join(' ');
    return Bitmap.render(element('svg', { width: this.width, height: this.height, viewBox }, [{ raw: markup }]));
  }
}

/** An id reads "slot", "slot.attachment", or either of them followed by "@skin". */
function readGroup({ name: tag, attributes: { id } }) {
  if (!id) throw new Error(`a top-level <${tag}> of the drawing has no id`);
  const [name, skin = 'default'] = id.split('@');
  const [slot, attachment = slot] = name.split('.');
  return { id, slot, attachment, skin };
}

const isAtRest = (picture) => picture.skin === 'default' && picture.attachment === picture.slot;

/**
 * Gives the frame, the box round the figure at rest in the drawing's coordinates, and the pictures, back to front.
 * The `unseen` parts, which a game fades in now and then, do not count towards the box. They still count towards the
 * texture's pixels, which are spread over all that the figure may show at once: a glow far larger than its figure would
 * otherwise multiply the page's pixels, and the time and memory that it takes.
 */
export function readFigure(svg, texturePixels, unseen = new Set()) {
  const { width, height, viewBox: given = `0 0 ${width} ${height}`, ...inherited } = svg.attributes;
  const viewBox = given.split(/[ ,]+/).map(Number);
  if (viewBox.length !== 4 || !viewBox.every(Number.isFinite)) throw new Error('the drawing has no size');
  const elements = elementsOf(svg.children);
  const pictures = elements.filter(({ name }) => !UNDRAWN.test(name)).map(readGroup);

  // Every group stays defined, since one may refer to another.
  const definitions = serialize(element('defs', {}, elements));
  const markupOf = (shown) =>
    definitions +
    serialize(
      element(
        'g',
        inherited,
        shown.map(({ id }) => element('use', { href: `#${id}` })),
      ),
    );

  const rough = new Frame(viewBox, MEASURING_PIXELS / Math.max(viewBox[2], viewBox[3]));
  const boxOf = (shown) => {
    const solid = rough.render(markupOf(shown)).bounds();
    if (!solid) throw new Error('the drawing is empty');
    const [left, top] = rough.toDrawing(solid.left, solid.top);
    const [right, bottom] = rough.toDrawing(solid.right, solid.bottom);
    return { left, top, bottom, width: right - left, height: bottom - top };
  };
  const atRest = pictures.filter(isAtRest);
  const box = boxOf(atRest.filter((picture) => !unseen.has(picture.slot)));
  const whole = atRest.some((picture) => unseen.has(picture.slot)) ? boxOf(atRest) : box;

  const frame = new Frame(viewBox, texturePixels / Math.max(whole.width, whole.height));
  for (const picture of pictures) picture.bitmap = frame.render(markupOf([picture]));
  return { frame, box, pictures };
}

/** Gives every picture its bone: the one that lists it, else its namesake, else the head or the body. */
export function hangPictures({ pictures }, bones) {
  const all = [...bones.values()];
  const missing = all.flatMap((bone) => bone.parts).find((part) => !pictures.some(({ slot }) => slot === part));
  if (missing) throw new Error(`the drawing has no part "${missing}"`);
  for (const picture of pictures)
    picture.bone =
      all.find((bone) => bone.parts.includes(picture.slot)) ??
      carrier(
        bones.get(picture.slot) ?? ((hangsOnHead(picture.slot) && bones.get('head')) || bones.get('root')),
        bones,
      );
}

/** Lifts a bone's region out of the picture that it lies in, so that it can swing past its neighbours. */
export function cutOff({ frame, pictures }, bone, bones) {
  const host = pictures.find((picture) => picture.bone === carrier(bone.parent, bones));
  if (!host) throw new Error(`bone "${bone.name}": its parent has no picture to cut`);
  const isIn = (x, y) => contains(bone.region, ...frame.toDrawing(x + 0.5, y + 0.5));
  const [pivotX, pivotY] = frame.toPixel(...bone.at);
  const isShared = (x, y) =>
    Math.hypot(x - pivotX, y - pivotY) < (bone.soft * frame.scale) / 2 &&
    oval(x, y, SEAM).some((point) => isIn(...point));
  const bitmap = host.bitmap.filtered((x, y) => isIn(x, y) || isShared(x, y));
  host.bitmap = host.bitmap.filtered((x, y) => !isIn(x, y));
  const piece = { id: bone.name, slot: bone.name, attachment: bone.name, skin: 'default', bone, bitmap };
  pictures.splice(pictures.indexOf(host) + (bone.cut === 'front' ? 1 : 0), 0, piece);
}

/** The colour that is commonest just round an eye. */
function furAround({ frame, pictures }, [x, y, rx, ry = rx]) {
  const counts = new Map();
  for (const point of oval(x, y, rx * 1.35, ry * 1.35)) {
    const pixel = frame.toPixel(...point);
    const top = pictures.findLast((picture) => isAtRest(picture) && picture.bitmap.isSolid(...pixel));
    const colour =
      top &&
      `rgb(${top.bitmap
        .pixel(...pixel)
        .subarray(0, 3)
        .join()})`;
    if (colour) counts.set(colour, (counts.get(colour) ?? 0) + 1);
  }
  if (!counts.size) throw new Error(`there is no face round the eye at ${x}, ${y}`);
  return [...counts].sort((a, b) => b[1] - a[1])[0][0];
}

/** Paints lids over the eyes of a one-piece picture: the slot "eyes" with the attachments "closed" and "happy". */
export function addLids(figure, eyes, bones) {
  checkKeys(eyes, ['at', 'lid', 'lash'], 'eyes');
  const lid = (eye, bow) => {
    const [x, y, rx, ry = rx] = eye;
    return `<ellipse cx="${x}" cy="${y}" rx="${rx * 1.2}" ry="${ry * 1.2}" fill="${eyes.lid ?? furAround(figure, eye)}"/>
      <path d="M${x - rx} ${y - bow * ry * 0.25}q${rx} ${bow * ry * 1.3} ${2 * rx} 0" fill="none"
            stroke="${eyes.lash ?? INK}" stroke-width="${rx * 0.5}" stroke-linecap="round"/>`;
  };
  const bone = carrier(bones.get('head') ?? bones.get('root'), bones);
  for (const [attachment, bow] of [
    ['closed', 1],
    ['happy', -1],
  ]) {
    const bitmap = figure.frame.render(eyes.at.map((eye) => lid(eye, bow)).join(''));
    figure.pictures.push({ id: `eyes.${attachment}`, slot: 'eyes', attachment, skin: 'default', bone, bitmap });
  }
}
