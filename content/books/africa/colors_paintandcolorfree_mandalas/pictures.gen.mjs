// The mandala's paper, line art and sector mask, all drawn from one radius so that they stay in register; and the
// tools menu with its strips and choices.
import { ICON, MANDALA, OPTION, PAPER, PAPERS, PENS, SECTOR, SIZES, stripWidth } from './_layout.mjs';

const R = MANDALA.radius;
const polar = (r, degrees) => [r * Math.cos((degrees * Math.PI) / 180), r * Math.sin((degrees * Math.PI) / 180)];
const at = (r, degrees) => polar(r, degrees).map((v) => v.toFixed(1)).join(' ');

// Twelve petals, a ring of arches and a flower in the middle: guides to paint round, not walls.
const lineArt = () => {
  const spokes = [...Array(12).keys()].map((i) => `M${at(60, i * 30 + 15)} L${at(R, i * 30 + 15)}`).join(' ');
  const petals = [...Array(12).keys()]
    .map((i) => `M${at(110, i * 30 + 5)} Q${at(230, i * 30 - 4)} ${at(260, i * 30)} Q${at(230, i * 30 + 4)} ${at(110, i * 30 - 5)}`)
    .join(' ');
  const arches = [...Array(12).keys()].map((i) => `M${at(270, i * 30 + 15)} Q${at(330, i * 30)} ${at(270, i * 30 - 15)}`).join(' ');
  const middle = [...Array(6).keys()].map((i) => `M0 0 Q${at(60, i * 60 - 25)} ${at(58, i * 60)} Q${at(60, i * 60 + 25)} 0 0`).join(' ');
  return `
    <svg width="${SECTOR}" height="${SECTOR}" viewBox="${-SECTOR / 2} ${-SECTOR / 2} ${SECTOR} ${SECTOR}">
      <g fill="none" stroke="#7a5cc4" stroke-linecap="round" stroke-linejoin="round">
        <circle r="${R - 2}" stroke-width="7"/>
        <circle r="270" stroke-width="3.5"/>
        <circle r="110" stroke-width="3.5"/>
        <circle r="62" stroke-width="3"/>
        <path d="${spokes}" stroke-width="2" stroke-dasharray="6 10" opacity="0.6"/>
        <path d="${petals} ${arches}" stroke-width="3.5"/>
        <path d="${middle}" stroke-width="3"/>
      </g>
    </svg>`;
};

// One twelfth of the round, upright, white where its lines show.
const mask = () => `
  <svg width="${SECTOR}" height="${SECTOR}" viewBox="${-SECTOR / 2} ${-SECTOR / 2} ${SECTOR} ${SECTOR}">
    <rect x="${-SECTOR / 2}" y="${-SECTOR / 2}" width="${SECTOR}" height="${SECTOR}" fill="#000"/>
    <path d="M0 0 L${at(R + 1, -90 - 15.4)} A${R + 1} ${R + 1} 0 0 1 ${at(R + 1, -90 + 15.4)} Z" fill="#fff"/>
  </svg>`;

const button = (color, inner) => `
  <svg width="${ICON}" height="${ICON}" viewBox="-52 -52 104 104">
    <part name="kit/roundbutton" color="${color}">${inner}</part>
  </svg>`;

const sizeChoice = (size) => `
  <svg width="${OPTION}" height="${OPTION}" viewBox="-54 -54 108 108">
    <circle cy="3" r="48" fill="#000" opacity="0.15"/>
    <circle r="47" fill="#fff" stroke="#c7813a" stroke-width="5"/>
    <circle r="${size / 2 + 1}" fill="#3b3355"/>
  </svg>`;

const strip = (count) => {
  const width = stripWidth(count), height = OPTION + 24;
  return `
    <svg width="${width}" height="${height}" viewBox="${-width / 2} ${-height / 2} ${width} ${height}">
      <part name="kit/panel" width="${width}" height="${height}" border="8" radius="${height / 2}"/>
    </svg>`;
};

export default () => ({
  'paper.png': `
    <svg width="${PAPER}" height="${PAPER}" viewBox="${-PAPER / 2} ${-PAPER / 2} ${PAPER} ${PAPER}">
      <circle cy="8" r="${PAPER / 2 - 8}" fill="#000" opacity="0.18"/>
      <circle r="${PAPER / 2 - 10}" fill="#fff"/>
      <circle r="${PAPER / 2 - 16}" fill="none" stroke="#e9e9e9" stroke-width="4"/>
    </svg>`,
  'mandala.png': lineArt(),
  'mask.png': mask(),
  'menu.png': `
    <svg width="${ICON + 40}" height="${4 * 122 + 20}" viewBox="${-(ICON + 40) / 2} ${-(4 * 122 + 20) / 2} ${ICON + 40} ${4 * 122 + 20}">
      <part name="kit/panel" width="${ICON + 40}" height="${4 * 122 + 20}" border="10" radius="50"/>
    </svg>`,
  'tool_reset.png': button('#ff8a3d', '<part name="kit/sign" of="bin"/>'),
  'tool_paper.png': button('#38b0ec', '<rect x="-24" y="-30" width="48" height="60" rx="6" fill="#fff" stroke="#fff" stroke-width="4"/><path d="M-12 -14H12M-12 0H12M-12 14H4" stroke="#38b0ec" stroke-width="5" stroke-linecap="round"/>'),
  'tool_pencilsize.png': button('#63c74d', '<path d="M-26 20 L22 -28" stroke="#fff" stroke-width="4" stroke-linecap="round"/><circle cx="-24" cy="-14" r="5" fill="#fff"/><circle cx="-6" cy="4" r="8" fill="#fff"/><circle cx="18" cy="24" r="12" fill="#fff"/>'),
  'tool_color.png': button('#a678e8', `<circle cx="-14" cy="-12" r="12" fill="${PENS[0]}" stroke="#fff" stroke-width="3"/><circle cx="14" cy="-12" r="12" fill="${PENS[2]}" stroke="#fff" stroke-width="3"/><circle cx="0" cy="13" r="12" fill="${PENS[4]}" stroke="#fff" stroke-width="3"/>`),
  ...Object.fromEntries(SIZES.map((size, i) => [`size${i}.png`, sizeChoice(size)])),
  ...Object.fromEntries([PAPERS.length, PENS.length, SIZES.length].map((n) => [`strip${n}.png`, strip(n)])),
});
