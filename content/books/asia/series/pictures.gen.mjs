// The pictures of the series, each standing on its shadow, the tile behind a source and the mat of a cell.
import { CELL, KINDS, SIZE, SQUARE } from './_board.mjs';

const picture = (name) => `
  <svg width="${SIZE * 2}" height="${SIZE * 2}" viewBox="${-SIZE / 2} ${-SIZE / 2} ${SIZE} ${SIZE}">
    <ellipse cx="0" cy="${SIZE / 2 - 7}" rx="${SIZE * 0.34}" ry="6" fill="#5a3a1a" opacity=".25"/>
    <stock name="${name}" x="0" y="${SIZE / 2 - 5}" size="${SIZE - 10}" anchor="bottom"/>
  </svg>`;

export default () => ({
  ...Object.fromEntries(KINDS.map((kind) => [`${kind}.png`, picture(kind)])),
  'square.png': `<svg width="${SQUARE * 2}" height="${SQUARE * 2}" viewBox="${-SQUARE / 2} ${-SQUARE / 2} ${SQUARE} ${SQUARE}">
    <part name="kit/tile" width="${SQUARE}" height="${SQUARE}" color="{{blue}}"/></svg>`,
  'cell.png': `<svg width="${CELL.width * 2}" height="${CELL.height * 2}" viewBox="${-CELL.width / 2} ${-CELL.height / 2} ${CELL.width} ${CELL.height}">
    <ellipse rx="${CELL.width / 2 - 3}" ry="${CELL.height / 2 - 3}" fill="#f3e2bb" stroke="{{wood}}" stroke-width="4" stroke-dasharray="10 8"/></svg>`,
});
