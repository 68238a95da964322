// From a rig's description and drawing to the skeleton, atlas and page that the app loads.
import { compileAnimations, rounded } from './animations.js';
import { unseenParts } from '../lib/svg.js';
import { Bitmap } from './bitmap.js';
import { checkKeys, readBones, readPoint } from './bones.js';
import { addLids, cutOff, hangPictures, readFigure } from './figure.js';
import { Weights, gridMesh } from './mesh.js';

const SETTINGS = [
  'template',
  'stock',
  'drawing',
  'origin',
  'size',
  'height',
  'width',
  'texture',
  'grid',
  'facing',
  'bones',
  'parts',
  'eyes',
  'animations',
];
const USUAL_SOFTNESS = 0.12; // of the figure's longer side
const GUTTER = 4; // pixels between the pictures of a page

function unitsOf(rig, box) {
  if (rig.height) return rig.height / box.height;
  if (rig.width) return rig.width / box.width;
  return rig.size ? rig.size / Math.max(box.width, box.height) : 1;
}

function readSlots(pictures, options) {
  const slots = [...new Set(pictures.map(({ slot }) => slot))].map((name) => {
    checkKeys(options[name] ?? {}, ['alpha', 'blend', 'hidden', 'detail'], `part "${name}"`);
    const { alpha = 1, blend = 'normal', hidden = false } = options[name] ?? {};
    const attachments = new Set(pictures.filter(({ slot }) => slot === name).map(({ attachment }) => attachment));
    return { name, alpha, blend, attachments, attachment: attachments.has(name) && !hidden ? name : null };
  });
  const missing = Object.keys(options).find((part) => !slots.some(({ name }) => name === part));
  if (missing) throw new Error(`the drawing has no part "${missing}"`);
  return slots;
}

function trim(picture) {
  const solid = picture.bitmap.bounds();
  if (!solid) throw new Error(`part "${picture.id}" is empty`);
  picture.box = { left: solid.left - 1, top: solid.top - 1, right: solid.right + 1, bottom: solid.bottom + 1 };
  picture.width = picture.box.right - picture.box.left;
  picture.height = picture.box.bottom - picture.box.top;
}

/** A soft picture, such as a glow, looks the same with fewer pixels, which are quicker to load. Its mesh stays. */
function reduce(picture, detail) {
  if (!(detail > 0 && detail <= 1)) throw new Error(`part "${picture.id}": its detail is not above 0 and up to 1`);
  const width = Math.max(1, Math.round(picture.width * detail)),
    height = Math.max(1, Math.round(picture.height * detail));
  picture.pixels = picture.bitmap.shrunk(picture.box, width, height);
  Object.assign(picture, { width, height });
}

/** Lays the pictures on shelves, tallest first. */
function shelve(pictures, pageWidth) {
  const regions = {};
  let x = GUTTER,
    y = GUTTER,
    bottom = 0;
  for (const { id, width, height } of [...pictures].sort((a, b) => b.height - a.height)) {
    if (x + width + GUTTER > pageWidth) [x, y] = [GUTTER, bottom];
    regions[id] = [x, y, width, height];
    x += width + GUTTER;
    bottom = Math.max(bottom, y + height + GUTTER);
  }
  return { regions, width: pageWidth, height: bottom };
}

/** A page's empty room takes as much memory as its pictures, so many widths are tried. */
function pack(pictures) {
  const area = pictures.reduce((sum, { width, height }) => sum + (width + GUTTER) * (height + GUTTER), 0);
  const least = Math.max(Math.ceil(0.7 * Math.sqrt(area)), ...pictures.map(({ width }) => width)) + 2 * GUTTER;
  const layouts = Array.from({ length: least }, (_, more) => shelve(pictures, least + more));
  const [{ regions, width, height }] = layouts.sort((a, b) => a.width * a.height - b.width * b.height);
  const page = new Bitmap(width, height);
  for (const { id, bitmap, box, pixels } of pictures)
    if (pixels) page.paste(pixels, { left: 0, top: 0, right: pixels.width, bottom: pixels.height }, ...regions[id]);
    else page.paste(bitmap, box, ...regions[id]);
  return { regions, page };
}

/** Which way each bone must turn to lift what it carries: clockwise (1) when that lies left of its pivot. */
function findSides(bones, { pictures, frame }, mirror) {
  const leverage = new Map();
  for (const { mesh } of pictures)
    for (const { x, y, weights } of mesh.corners)
      for (const [bone, weight] of weights)
        leverage.set(bone, (leverage.get(bone) ?? 0) + weight * (bone.at[0] - frame.toDrawing(x, y)[0]));
  for (const bone of bones.values())
    bone.side = ['root', 'body', 'neck', 'head'].includes(bone.name) ? mirror : Math.sign(leverage.get(bone)) || 1;
}

function describeSkins({ pictures, frame }, toSkeleton) {
  const skins = {};
  for (const { id, slot, attachment, skin, box, mesh } of pictures) {
    const vertices = mesh.corners.map(({ x, y, weights }) => [
      ...toSkeleton(frame.toDrawing(x, y)),
      rounded((x - box.left) / (box.right - box.left)),
      rounded((y - box.top) / (box.bottom - box.top)),
      ...weights.flatMap(([bone, weight]) => [bone.index, rounded(weight)]),
    ]);
    ((skins[skin] ??= {})[slot] ??= {})[attachment] = { region: id, vertices, triangles: mesh.triangles };
  }
  return skins;
}

/** Gives the `skeleton` and the atlas's `regions` as plain data, the `page` as a bitmap, and the figure and bones. */
export function compileRig(own, svg, template = {}) {
  checkKeys(own, SETTINGS, 'the rig');
  const rig = { texture: 512, grid: 28, ...template, ...own };
  const figure = readFigure(svg, rig.texture, unseenParts(rig.parts));
  const { box, pictures } = figure;
  const centre = [box.left + box.width / 2, box.top + box.height / 2];
  const origin = readPoint(rig.origin === 'centre' ? centre : (rig.origin ?? [centre[0], box.bottom]), 'origin');
  const bones = readBones({ ...(rig.template && { body: centre }), ...rig.bones }, origin);
  for (const bone of bones.values()) if (bone.region) bone.soft ||= USUAL_SOFTNESS * Math.max(box.width, box.height);

  hangPictures(figure, bones);
  for (const bone of bones.values()) if (bone.cut) cutOff(figure, bone, bones);
  if (rig.eyes) addLids(figure, rig.eyes, bones);
  pictures.forEach(trim);
  const weights = new Weights(figure, bones);
  for (const picture of pictures) {
    const cell = weights.isRigid(picture.bone) ? Infinity : Math.ceil(rig.texture / rig.grid);
    picture.mesh = gridMesh(picture.bitmap, picture.box, cell);
    for (const corner of picture.mesh.corners) corner.weights = weights.at(picture.bone, corner.x, corner.y);
  }

  for (const picture of pictures) {
    const { detail } = rig.parts?.[picture.slot] ?? {};
    if (detail !== undefined) reduce(picture, detail);
  }

  const units = unitsOf(rig, box),
    mirror = rig.facing === 'right' ? -1 : 1;
  const offset = (point, from) => point.map((value, axis) => rounded((value - from[axis]) * units));
  const slots = readSlots(pictures, rig.parts ?? {});
  findSides(bones, figure, mirror);
  const skeleton = {
    bones: [...bones.values()].map(({ name, parent, at }) => {
      const [x, y] = offset(at, parent?.at ?? origin);
      return { name, parent: parent?.index, x, y };
    }),
    slots: slots.map(({ name, attachment, alpha, blend }) => ({ name, attachment, alpha, blend })),
    skins: describeSkins(figure, (point) => offset(point, origin)),
    animations: compileAnimations(own.animations ?? {}, template.animations ?? {}, {
      bones,
      slots,
      units,
      mirror,
      height: box.height,
    }),
  };
  return { skeleton, ...pack(pictures), figure, bones };
}
