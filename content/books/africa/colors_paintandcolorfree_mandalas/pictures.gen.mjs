// The mandala's paper, line art and sector mask, all drawn from one radius so that they stay in register; and the
// tools menu with its choices.
import { paperPicture, toolsMenuPictures } from '../../../_parts/toolsmenu.mjs';
import { MANDALA, PAPER, SECTOR, SIZE_CHOICES, TOOLS } from './_layout.mjs';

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

export default () => ({
  'paper.png': paperPicture(
    PAPER,
    `<circle r="${PAPER / 2 - 16}" fill="none" stroke="#e9e9e9" stroke-width="4"/>`,
  ),
  'mandala.png': lineArt(),
  'mask.png': mask(),
  ...toolsMenuPictures(TOOLS),
  ...SIZE_CHOICES,
});
