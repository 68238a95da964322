import { ANIMALS, DRAWING, MARGIN, PICTURE, PROMPT, SCALE, drawingOf, partShapes, pieceBox, rigOf } from './_figures.mjs';

// Each animal is drawn once, from its rig's drawing, and every file that says where one of its parts is comes from
// that drawing and the rig's bone outlines: the part's mask, its lit picture and the point that the eye finds in it.
const PLACE = `translate(${MARGIN} ${MARGIN}) scale(${SCALE})`;
const LOOK_SCALE = 0.75; // of a mask's pixels, enough to find a part's middle

const MASK_SHARE = 1 / 3; // a mask needs no more pixels than a finger can tell apart
const WHOLE = { x: 0, y: 0, width: PICTURE.side, height: PICTURE.side };
// Of the whole picture, or of a box of it.
const frame = (body, share = 1, { x, y, width, height } = WHOLE) =>
  `<svg width="${width * share}" height="${height * share}" viewBox="${x} ${y} ${width} ${height}">${body}</svg>`;
const black = ({ x, y, width, height }) => `<rect x="${x}" y="${y}" width="${width}" height="${height}" fill="#000"/>`;
// A filter over a box of the picture is given that box, in the drawing's units: one that reaches past what is drawn
// draws nothing at all.
const regionOf = (box) =>
  box === WHOLE
    ? 'x="-10%" y="-10%" width="120%" height="120%"'
    : `filterUnits="userSpaceOnUse" x="${(box.x - MARGIN) / SCALE}" y="${(box.y - MARGIN) / SCALE}" width="${box.width / SCALE}" height="${box.height / SCALE}"`;
const white = (box) => `<filter id="white" ${regionOf(box)}>
    <feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/></filter>`;
const widened = `<filter id="widened" x="-10%" y="-10%" width="120%" height="120%">
    <feMorphology operator="dilate" radius="${6 / SCALE}"/>
    <feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/></filter>`;
const glow = (box) => `<filter id="glow" ${regionOf(box)}>
    <feColorMatrix values="0 0 0 0 1  0 0 0 0 0.84  0 0 0 0 0.1  0 0 0 0.9 0"/>
    <feMorphology operator="dilate" radius="${3 / SCALE}"/></filter>`;
// Under the feet: the rig's origin is the middle of the figure's lower edge.
const shadowOf = ([x, y] = [DRAWING / 2, DRAWING - 4]) =>
  `<ellipse cx="${MARGIN + x * SCALE}" cy="${MARGIN + y * SCALE - 6}" rx="${PICTURE.side * 0.24}" ry="20" fill="#3b3355" opacity=".18"/>`;

const partMask = (id, shapes) => `<mask id="${id}" maskUnits="userSpaceOnUse" x="0" y="0" width="${DRAWING}" height="${DRAWING}">
    <rect width="${DRAWING}" height="${DRAWING}" fill="#000"/>${shapes}</mask>`;

const pictureOf = (figure, shadow) => frame(`${shadow}<g transform="${PLACE}">${figure}</g>`);
// White where a tap is on the animal (a little beyond its edge, so that the picture is never cut), black elsewhere.
const shapeMaskOf = (figure, shadow) =>
  frame(`<rect width="100%" height="100%" fill="#000"/>${shadow.replace(/fill="[^"]*" opacity="[^"]*"/, 'fill="#fff"')}
    <defs>${widened}</defs><g transform="${PLACE}"><g filter="url(#widened)">${figure}</g></g>`, MASK_SHARE);
const partMaskOf = (figure, shapes, box = WHOLE) =>
  frame(`${black(box)}<defs>${white(box)}</defs>
    <g transform="${PLACE}"><defs>${partMask('part', shapes)}</defs><g mask="url(#part)"><g filter="url(#white)">${figure}</g></g></g>`, MASK_SHARE, box);
const litPartOf = (figure, shapes, box) =>
  frame(`<defs>${glow(box)}</defs>
    <g transform="${PLACE}"><defs>${partMask('part', shapes)}</defs><g mask="url(#part)"><g filter="url(#glow)">${figure}</g></g></g>`, 1 / 2, box);

/** The pixel of the mask farthest from its edge, in the picture's pixels: where a child would put a finger. */
function middleOf({ pixels, width, height }) {
  const inside = (i) => pixels[4 * i + 1] >= 128;
  const distance = new Float64Array(width * height);
  for (let i = 0; i < distance.length; i++) distance[i] = inside(i) ? Infinity : 0;
  const at = (x, y) => (x < 0 || y < 0 || x >= width || y >= height ? 0 : distance[y * width + x]);
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++) {
      const i = y * width + x;
      distance[i] = Math.min(distance[i], at(x - 1, y) + 1, at(x, y - 1) + 1, at(x - 1, y - 1) + 1.4, at(x + 1, y - 1) + 1.4);
    }
  let best = { x: 0, y: 0, depth: 0 };
  for (let y = height - 1; y >= 0; y--)
    for (let x = width - 1; x >= 0; x--) {
      const i = y * width + x;
      distance[i] = Math.min(distance[i], at(x + 1, y) + 1, at(x, y + 1) + 1, at(x + 1, y + 1) + 1.4, at(x - 1, y + 1) + 1.4);
      if (distance[i] > best.depth) best = { x, y, depth: distance[i] };
    }
  if (best.depth < 2) throw new Error('a part is too small to be tapped');
  const toPicture = LOOK_SCALE * MASK_SHARE;
  return [Math.round((best.x + 0.5) / toPicture), Math.round((best.y + 0.5) / toPicture)];
}

/** Whether a mask, looked at at LOOK_SCALE, is white at a point in the picture's pixels. */
function shows({ pixels, width }, [x, y]) {
  const toMask = LOOK_SCALE * MASK_SHARE;
  return pixels[4 * (Math.floor(y * toMask) * width + Math.floor(x * toMask)) + 1] >= 128;
}

export default ({ yaml, rasterize }) => {
  const files = {
    'background.jpg': `
      <svg width="1332" height="960">
        <part name="scenery/outback" time="morning" foreground="false">
          <part name="kit/shadow" x="${PICTURE.x}" y="${PICTURE.y - PICTURE.side / 2 + MARGIN + 121 * SCALE - 6}" width="${PICTURE.side * 0.48}" height="40"/>
        </part>
      </svg>`,
    'prompt.png': `
      <svg width="${PROMPT.width}" height="${PROMPT.height}" viewBox="${-PROMPT.width / 2} ${-PROMPT.height / 2} ${PROMPT.width} ${PROMPT.height}">
        <part name="kit/panel" width="${PROMPT.width - 12}" height="${PROMPT.height - 12}" border="12" radius="40"/>
        <part name="kit/sign" of="speaker" color="{{blue}}" x="${-PROMPT.width / 2 + 58}" y="0" scale=".9"/>
      </svg>`,
  };
  // Where each part is drawn, for the eye of the player: picture -> part -> the point in the picture's pixels at rest,
  // and the bone that carries it as the animal moves.
  const seen = {};
  for (const { name, parts } of ANIMALS) {
    const figure = drawingOf(yaml, name);
    const shadow = shadowOf(rigOf(yaml, name).origin);
    files[`${name}.png`] = pictureOf(figure, shadow);
    files[`${name}_shape.png`] = shapeMaskOf(figure, shadow);
    seen[name] = {};
    for (const [part, bones] of Object.entries(parts)) {
      // A part is cut into its bones' pieces, each of which moves with its bone: a piece is what of the part shows
      // of its bone, under the bones drawn over it.
      for (const bone of bones) {
        const [shapes, box] = [partShapes(yaml, name, [bone]), pieceBox(yaml, name, bone)];
        files[`${name}_${part}_${bone}_mask.png`] = partMaskOf(figure, shapes, box);
        files[`${name}_${part}_${bone}.png`] = litPartOf(figure, shapes, box);
      }
      const at = middleOf(rasterize(partMaskOf(figure, partShapes(yaml, name, bones)), LOOK_SCALE));
      const bone = bones.find((one) => shows(rasterize(partMaskOf(figure, partShapes(yaml, name, [one])), LOOK_SCALE), at));
      if (!bone) throw new Error(`the middle of ${name}'s ${part} lies on none of its bones`);
      // The first bone's piece is the puzzle's hit area, which a page that lists no further pieces still has.
      if (bone !== bones[0]) throw new Error(`the middle of ${name}'s ${part} lies on ${bone}, which is to come first`);
      seen[name][part] = { at, bone };
    }
  }
  files['parts.json'] = seen;
  return files;
};
