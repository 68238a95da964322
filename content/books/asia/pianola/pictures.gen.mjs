import { KEYS, KEY, MARK, NOTE } from './_keys.mjs';

const key = ({ color }, lit) =>
  `<svg width="${2 * KEY.width}" height="${2 * KEY.height}" viewBox="${-KEY.width / 2} ${-KEY.height / 2} ${KEY.width} ${KEY.height}"><part name="./_key" color="${color}" lit="${lit}"/></svg>`;
const note = ({ color }) =>
  `<svg width="${2 * NOTE}" height="${2 * NOTE}" viewBox="-52 -52 104 104"><part name="./_ball" color="${color}"/></svg>`;
// The ring where a note is played: its golden hoop and a soft light inside.
const mark = `<svg width="${2 * MARK.width}" height="${2 * MARK.height}" viewBox="${-MARK.width / 2} ${-MARK.height / 2} ${MARK.width} ${MARK.height}">
  <radialGradient id="light"><stop stop-color="#fffbe0" stop-opacity=".35"/><stop offset="1" stop-color="#fff3b0" stop-opacity=".05"/></radialGradient>
  <ellipse rx="66" ry="80" fill="url(#light)"/>
  <ellipse rx="66" ry="80" fill="none" stroke="#b8860b" stroke-width="13"/>
  <ellipse rx="66" ry="80" fill="none" stroke="#ffd54a" stroke-width="8"/>
  <path d="M-14 -90h28l-14 16z M-14 90h28l-14 -16z" fill="#ffd54a" stroke="#b8860b" stroke-width="3"/>
</svg>`;

export default () =>
  Object.fromEntries([
    ...KEYS.flatMap((each) => [[`${each.name}.png`, key(each, false)], [`${each.name}lit.png`, key(each, true)], [`${each.name}note.png`, note(each)]]),
    ['mark.png', mark],
  ]);
