// What the page, its pictures and the child's eye agree on: which animals are shown, where, and which of their
// parts are asked for. A part is the union of the outlines of some bones of the animal's rig, less the outlines of
// the bones drawn over it, and only where the animal is painted; the picture is drawn from the same drawing.
export const PICTURE = { x: 800, y: 555, side: 600 };
export const PROMPT = { x: 272, y: 330, width: 452, height: 190 };
export const DRAWING = 128; // the side of a rig's drawing, in its own units
export const MARGIN = 10; // round the drawing in its picture
export const SCALE = (PICTURE.side - 2 * MARGIN) / DRAWING; // a drawing's unit in the picture's
const RIG_SIZE = 2750; // the longer side of a card's skeleton at rest, in its units
const FAINT = 8; // alpha up to which a pixel is not yet the figure
const SEAM = 0.4; // drawing units by which a piece of a part overlaps the one beneath it

// Bones of each rig, by the part that they make up.
export const ANIMALS = [
  { name: 'girafa', parts: { neck: ['neck'], head: ['head', 'ear'], legs: ['legBack', 'legFront'], tail: ['tail'] } },
  { name: 'elefante', parts: { trunk: ['trunk'], legs: ['legFront', 'legBack'], tail: ['tail'] } },
  { name: 'cerdo', parts: { ears: ['earNear', 'earFar'], tail: ['tail'], legs: ['legFront', 'legBack'] } },
  { name: 'gallo', parts: { wing: ['wing'], tail: ['tail'], legs: ['legDown', 'legUp'] } },
  { name: 'caballo', parts: { head: ['head', 'ear'], tail: ['tail'], legs: ['legBack', 'legFront', 'legMiddle'] } },
  { name: 'oveja', parts: { head: ['head', 'earLeft', 'earRight'], legs: ['legBack', 'legFront'] } },
  { name: 'tortuga', parts: { head: ['head'], legs: ['legFront', 'legFar', 'legBack'] } },
];

// The written prompt of each part, and the voice that asks for it.
export const WORDS = {
  neck: { en: 'the neck', es: 'el cuello', pt: 'o pescoço', it: 'il collo', de: 'der Hals', ru: 'шея' },
  head: { en: 'the head', es: 'la cabeza', pt: 'a cabeça', it: 'la testa', de: 'der Kopf', ru: 'голова' },
  legs: { en: 'the legs', es: 'las patas', pt: 'as patas', it: 'le zampe', de: 'die Beine', ru: 'ноги' },
  tail: { en: 'the tail', es: 'la cola', pt: 'o rabo', it: 'la coda', de: 'der Schwanz', ru: 'хвост' },
  trunk: { en: 'the trunk', es: 'la trompa', pt: 'a tromba', it: 'la proboscide', de: 'der Rüssel', ru: 'хобот' },
  ears: { en: 'the ears', es: 'las orejas', pt: 'as orelhas', it: 'le orecchie', de: 'die Ohren', ru: 'уши' },
  wing: { en: 'the wing', es: 'el ala', pt: 'a asa', it: "l'ala", de: 'der Flügel', ru: 'крыло' },
};

export const rigOf = (yaml, name) => yaml(`../../../resource/album/tradingcards/animals/${name}.rig.yaml`);

/** The rig's drawing in its own units (0..128), as our SVG. */
export function drawingOf(yaml, name) {
  const { stock } = rigOf(yaml, name);
  return stock
    ? `<stock name="${stock}" x="${DRAWING / 2}" y="${DRAWING / 2}" size="${DRAWING}"/>`
    : `<part name="/resource/album/tradingcards/animals/_${name}"/>`;
}

/** A bone's outline as an SVG shape, widened by `seam` drawing units all round. */
export function shapeOf(region, fill, seam = 0) {
  const numbers = (text) => text.trim().split(/[\s,]+/).map(Number);
  const paint = `fill="${fill}"${seam ? ` stroke="${fill}" stroke-width="${2 * seam}" stroke-linejoin="round"` : ''}`;
  if (region.startsWith('box')) {
    const [left, top, right, bottom] = numbers(region.slice(3));
    return `<rect x="${left}" y="${top}" width="${right - left}" height="${bottom - top}" ${paint}/>`;
  }
  if (region.startsWith('oval')) {
    const [x, y, rx, ry = rx] = numbers(region.slice(4));
    return `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" ${paint}/>`;
  }
  return `<polygon points="${region}" ${paint}/>`;
}

/** The box round a bone's outline, in the drawing's units. */
function boxOf(region) {
  const numbers = (text) => text.trim().split(/[\s,]+/).map(Number);
  if (region.startsWith('box')) {
    const [left, top, right, bottom] = numbers(region.slice(3));
    return { left, top, right, bottom };
  }
  if (region.startsWith('oval')) {
    const [x, y, rx, ry = rx] = numbers(region.slice(4));
    return { left: x - rx, top: y - ry, right: x + rx, bottom: y + ry };
  }
  const all = numbers(region);
  const xs = all.filter((_, i) => i % 2 === 0),
    ys = all.filter((_, i) => i % 2 === 1);
  return { left: Math.min(...xs), top: Math.min(...ys), right: Math.max(...xs), bottom: Math.max(...ys) };
}

/**
 * Where the piece of a part that a bone bears lies in the picture, in the picture's units: round the bone's outline,
 * with room for the glow, on whole steps of pixels of its mask and of its lit picture.
 */
export function pieceBox(yaml, name, bone) {
  const { left, top, right, bottom } = boxOf(rigOf(yaml, name).bones[bone].region);
  const [room, step] = [6, 6];
  const low = (value) => Math.max(0, Math.floor((MARGIN + value * SCALE - room) / step) * step);
  const high = (value) => Math.min(PICTURE.side, Math.ceil((MARGIN + value * SCALE + room) / step) * step);
  return { x: low(left), y: low(top), width: high(right) - low(left), height: high(bottom) - low(top) };
}

/**
 * White where the part lies, black where a bone drawn over it lies, in the drawing's units. The part reaches a little
 * over the bones drawn before it, so that pieces of one part that meet overlap, and no hairline shows between them.
 */
export function partShapes(yaml, name, bones) {
  const entries = Object.entries(rigOf(yaml, name).bones).filter(([, bone]) => bone?.region);
  const first = entries.findIndex(([bone]) => bones.includes(bone));
  if (first < 0) throw new Error(`${name} has none of the bones ${bones}`);
  return entries
    .slice(first)
    .map(([bone, { region }]) => (bones.includes(bone) ? shapeOf(region, '#fff', SEAM) : shapeOf(region, '#000')))
    .join('');
}

// Every part of every animal is a round; each picture comes at most twice in a row.
export const PUZZLES = ANIMALS.flatMap(({ name, parts }) =>
  Object.entries(parts).map(([part, bones]) => ({ name, part, bones })),
);

/**
 * Where the card's skeleton stands so that it covers its drawing in the picture, in the page's units: its feet are
 * the rig's origin, and its longer side at rest spans the drawing's painted box, as the rig measures it.
 */
export function standingOf(yaml, rasterize, name) {
  const pixels = 400;
  const image = rasterize(`<svg width="${pixels}" height="${pixels}" viewBox="0 0 ${DRAWING} ${DRAWING}">${drawingOf(yaml, name)}</svg>`);
  const { width, height } = image;
  const data = image.pixels;
  let [left, top, right, bottom] = [Infinity, Infinity, 0, 0];
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++)
      if (data[4 * (y * width + x) + 3] > FAINT)
        [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x + 1), y + 1];
  const unit = DRAWING / pixels;
  const box = Math.max(right - left, bottom - top) * unit;
  // A rig without an origin stands on the middle of its lower edge.
  const [x, y] = rigOf(yaml, name).origin ?? [((left + right) / 2) * unit, bottom * unit];
  const corner = [PICTURE.x - PICTURE.side / 2 + MARGIN, PICTURE.y - PICTURE.side / 2 + MARGIN];
  return { x: corner[0] + x * SCALE, y: corner[1] + y * SCALE, scale: (box * SCALE) / RIG_SIZE };
}
