import { knots, pieces } from './_branch.mjs';

const line = `M${knots.map(({ x, y }) => `${x} ${y}`).join(' ')}`;
const strokes = [
  ['#6e4424', 40, 0, 'none'],
  ['#a96c35', 29, -5, 'none'],
  ['#cf9455', 5, -12, '70 26 20 34'],
  ['#84522a', 3, 2, '34 58 14 40'],
].map(([color, width, dy, dashes]) => `<path d="${line}" transform="translate(0 ${dy})" stroke="${color}" stroke-width="${width}" stroke-dasharray="${dashes}"/>`);

// What grows under the middle of each piece, in turn.
const growth = [
  '<part name="nature/vine" length="50"/>',
  '<ellipse cy="-14" rx="10" ry="6" fill="#6e4424"/><ellipse cy="-14" rx="5" ry="2.5" fill="#cf9455"/>',
  '<part name="nature/leaves" rotate="180" scale=".26" color="#3fb552"/><part name="nature/bloom" y="4" scale=".6" color="#ff7da8"/>',
];

const picture = ({ x, y, width, height }, i) => `<svg width="${width * 2}" height="${height * 2}" viewBox="${x} ${y} ${width} ${height}">
  <g fill="none" stroke-linecap="round" stroke-linejoin="round">${strokes.join('')}</g>
  <g transform="translate(${x + width / 2} ${(knots[i].y + knots[i + 1].y) / 2 + 12})">${growth[i % growth.length]}</g>
</svg>`;

export default () => Object.fromEntries(pieces.map((piece, i) => [piece.file, picture(piece, i)]));
