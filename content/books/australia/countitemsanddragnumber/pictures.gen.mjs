// The things to count, each standing on its shadow, and the board's row, spot and number tile.
import { KINDS, NUMBER, ROW, SIZE, SPOT } from './_board.mjs';

const thing = (name) => `
  <svg width="${SIZE * 2}" height="${SIZE * 2}" viewBox="${-SIZE / 2} ${-SIZE / 2} ${SIZE} ${SIZE}">
    <ellipse cx="0" cy="${SIZE / 2 - 8}" rx="${SIZE * 0.36}" ry="7" fill="#5a3a1a" opacity=".25"/>
    <stock name="${name}" x="0" y="${SIZE / 2 - 6}" size="${SIZE - 10}" anchor="bottom"/>
  </svg>`;

export default () => ({
  ...Object.fromEntries(KINDS.map((kind) => [`${kind}.png`, thing(kind)])),
  'row.png': `<svg width="${ROW.width * 2}" height="${ROW.height * 2}" viewBox="${-ROW.width / 2} ${-ROW.height / 2} ${ROW.width} ${ROW.height}">
    <part name="kit/panel" width="${ROW.width}" height="${ROW.height}" radius="40"/></svg>`,
  'spot.png': `<svg width="${SPOT.size * 2}" height="${SPOT.size * 2}" viewBox="${-SPOT.size / 2} ${-SPOT.size / 2} ${SPOT.size} ${SPOT.size}">
    <part name="kit/blank" width="${SPOT.size}" height="${SPOT.size}"/></svg>`,
  'number.png': `<svg width="${NUMBER * 2}" height="${NUMBER * 2}" viewBox="${-NUMBER / 2} ${-NUMBER / 2} ${NUMBER} ${NUMBER}">
    <part name="kit/tile" width="${NUMBER}" height="${NUMBER}" color="#fffaf0"/></svg>`,
});
