// Snowy peaks by day, with a wooden frame behind the board; a cell of the board, and a paint pot for every pair of
// colours, filled with their mix, the mean of each of red, green and blue.
import { BOARD, CHARACTER, POT, POTS } from './_layout.mjs';

const mix = (a, b) =>
  '#' +
  [0, 2, 4]
    .map((at) => Math.round((parseInt(a.slice(at, at + 2), 16) + parseInt(b.slice(at, at + 2), 16)) / 2))
    .map((value) => value.toString(16).padStart(2, '0'))
    .join('');
const c = BOARD.cell;
// Drawn at twice its size on the page, so that it stays sharp when the board is scaled up.
const P = POT * 2;
const pot = (paint) => `
  <svg width="${P}" height="${P}" viewBox="-50 -50 100 100">
    <path d="M-30 -22 L-25 40 Q0 47 25 40 L30 -22 Z" fill="#c9d2dc" stroke="#7d8896" stroke-width="3" stroke-linejoin="round"/>
    <path d="M-22 -14 L-19 34 Q0 38 19 34 L22 -14 Z" fill="#e8eef4"/>
    <ellipse cy="-22" rx="30" ry="9" fill="#7d8896"/>
    <ellipse cy="-22" rx="26" ry="7" fill="${paint}"/>
    <path d="M-26 -22 Q-27 -4 -18 2 Q-14 -8 -10 -4 Q-6 12 2 6 Q4 -10 8 -8 Q14 4 20 -2 Q24 -12 26 -22 Z" fill="${paint}"/>
    <ellipse cx="-8" cy="-24" rx="9" ry="2.5" fill="#fff" opacity=".55"/>
    <path d="M-30 -22 Q0 -68 30 -22" fill="none" stroke="#5b6472" stroke-width="3.5"/>
    <rect x="-13" y="12" width="26" height="18" rx="5" fill="${paint}" stroke="#7d8896" stroke-width="2"/>
  </svg>`;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/snowpeaks" time="day" foreground="false">
        <part name="kit/shadow" x="${BOARD.x}" y="${BOARD.y + BOARD.box / 2 + 36}" width="${BOARD.box + 70}"/>
        <part name="kit/panel" x="${BOARD.x}" y="${BOARD.y}" width="${BOARD.box + 80}" height="${BOARD.box + 80}"/>
        <part name="kit/shadow" x="${CHARACTER.x}" y="${CHARACTER.y}" width="170"/>
      </part>
    </svg>`,
  'cell.png': `
    <svg width="${c * 2}" height="${c * 2}" viewBox="${-c / 2} ${-c / 2} ${c} ${c}">
      <rect x="${-c / 2 + 3}" y="${-c / 2 + 3}" width="${c - 6}" height="${c - 6}" rx="14" fill="{{darker(cream, .18)}}"/>
      <rect x="${-c / 2 + 6}" y="${-c / 2 + 5}" width="${c - 12}" height="${c - 12}" rx="11" fill="#fffdf6"/>
    </svg>`,
  ...Object.fromEntries(POTS.map(([a, b]) => [`pot_${a}_${b}.png`, pot(mix(a, b))])),
});
