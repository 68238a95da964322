// The stones, each a rounded pebble with its shine, and the wooden sign with the hollow that a stone fits into.
import { SIGN, STONE, STONES } from './_board.mjs';

const stone = (color) => `
  <svg width="${STONE.width * 2}" height="${STONE.height * 2}" viewBox="${-STONE.width / 2} ${-STONE.height / 2} ${STONE.width} ${STONE.height}">
    <ellipse cx="0" cy="6" rx="${STONE.width / 2 - 2}" ry="${STONE.height / 2 - 8}" fill="{{ink}}" opacity=".22"/>
    <ellipse cx="0" cy="2" rx="${STONE.width / 2 - 4}" ry="${STONE.height / 2 - 8}" fill="{{darker('${color}')}}"/>
    <ellipse cx="0" cy="-4" rx="${STONE.width / 2 - 6}" ry="${STONE.height / 2 - 12}" fill="${color}"/>
    <ellipse cx="-22" cy="-32" rx="30" ry="11" fill="#fff" opacity=".45" transform="rotate(-12 -22 -32)"/>
  </svg>`;

const left = -SIGN.width + SIGN.hollow / 2;
const sign = `
  <svg width="${SIGN.width * 2}" height="${(SIGN.height + 80) * 2}" viewBox="${left} ${-SIGN.height / 2} ${SIGN.width} ${SIGN.height + 80}">
    <rect x="${left + SIGN.width / 2 - 16}" y="40" width="32" height="90" rx="8" fill="{{darker(wood, .3)}}"/>
    <ellipse cx="${left + SIGN.width / 2}" cy="132" rx="70" ry="10" fill="{{ink}}" opacity=".2"/>
    <part name="kit/panel" x="${left + SIGN.width / 2}" y="0" width="${SIGN.width}" height="${SIGN.height}" radius="36" border="12"/>
    <ellipse cx="0" cy="0" rx="${STONE.width / 2 + 2}" ry="${STONE.height / 2 - 4}" fill="#d8c49a" stroke="{{wood}}" stroke-width="4" stroke-dasharray="12 9"/>
  </svg>`;

export default () => ({
  ...Object.fromEntries(STONES.map((color, i) => [`stone${i}.png`, stone(color)])),
  'sign.png': sign,
});
