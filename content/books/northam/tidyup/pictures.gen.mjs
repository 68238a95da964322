import { BOX, KINDS, THING } from './_tidy.mjs';

// Twice as many pixels as units, so that the pictures stay crisp on a large screen.
const picture = (width, height, body) => `
  <svg width="${width * 2}" height="${height * 2}" viewBox="${-width / 2} ${-height / 2} ${width} ${height}">${body}</svg>`;

const label = ({ things }) => things.map((thing, i) => `<stock name="${thing}" x="${(i - 1) * 58}" size="54"/>`).join('');
const box = (kind, open) =>
  picture(BOX.width, BOX.height, `<part name="./_box" color="${kind.color}" open="${open}">${label(kind)}</part>`);

// A thing lying on the grass: its shadow beneath, the thing, and a leaf that has fallen on it.
const thing = (name) => picture(THING, THING, `<stock name="${name}" size="${THING * 0.8}"/>`);
const shadow = picture(THING, THING, `<ellipse cy="${THING * 0.4}" rx="${THING * 0.38}" ry="${THING * 0.09}" fill="#3b3355" opacity=".25"/>`);
const leaf = picture(THING, THING, `<stock name="fallen-leaf" x="${THING * 0.3}" y="${THING * 0.32}" size="${THING * 0.3}" rotate="20"/>`);

export default () => ({
  ...Object.fromEntries(
    KINDS.flatMap((kind) => [
      [`box${kind.id}open.png`, box(kind, true)],
      [`box${kind.id}closed.png`, box(kind, false)],
      ...kind.things.map((name) => [`${name}.png`, thing(name)]),
    ]),
  ),
  'shadow.png': shadow,
  'leaf.png': leaf,
});
