// One cell of a piece, white so that the game tints it in the piece's colour: a rounded block, lit from above, with a
// darker lower edge. Twice as many pixels as units, so that it stays crisp on a large screen.
import { BOARD } from './_tetrominoes.mjs';

const size = BOARD.cell;

export default () => ({
  'cell.png': `
<svg width="${size * 2}" height="${size * 2}" viewBox="${-size / 2} ${-size / 2} ${size} ${size}">
  <linearGradient id="face" x2="0" y2="1"><stop stop-color="#fff"/><stop offset=".8" stop-color="#e9e9e9"/></linearGradient>
  <part name="kit/box" width="${size - 3}" height="${size - 3}" radius="14" fill="#a9a9a9"/>
  <part name="kit/box" y="-3" width="${size - 3}" height="${size - 9}" radius="13" fill="url(#face)"/>
  <part name="kit/box" y="${-size / 2 + 14}" width="${size - 30}" height="9" radius="4.5" fill="#fff" opacity=".8"/>
</svg>`,
});
