// The canyon in the morning, with the board of sums (a hole where a ball is missing, and the signs between them),
// the shelf that the loose balls stand on, and the ball that the game tints.
import { whiteBall } from '../../../_parts/ball.mjs';
import { BALL, BOARD, EQUALS, HOLE, HOMES, PLUS, ROWS } from './_layout.mjs';

const r = BALL / 2;
const sign = (x, y, plus) => `
  <g transform="translate(${x} ${y})" stroke-linecap="round" stroke="{{ink}}" stroke-width="14">
    ${plus ? '<path d="M-22 0h44M0 -22v44"/>' : '<path d="M-22 -10h44M-22 12h44"/>'}
  </g>`;
const hole = (x, y) => `
  <circle cx="${x}" cy="${y + 4}" r="${r - 2}" fill="{{darker(cream, .25)}}"/>
  <circle cx="${x}" cy="${y}" r="${r - 4}" fill="{{darker(cream, .12)}}" stroke="{{darker(cream, .4)}}" stroke-width="5" stroke-dasharray="14 10"/>`;
const shelfWidth = HOMES.at(-1)[0] - HOMES[0][0] + BALL + 70;
const shelfX = (HOMES[0][0] + HOMES.at(-1)[0]) / 2;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/canyon" time="morning" flip="true" foreground="false">
        <part name="kit/shadow" x="165" y="852" width="230"/>
        <part name="kit/panel" x="${BOARD.x}" y="${BOARD.y}" width="${BOARD.width}" height="${BOARD.height}"/>
        ${ROWS.map((y) => sign(PLUS, y, true) + sign(EQUALS, y, false) + hole(HOLE, y)).join('')}
        <part name="kit/shadow" x="${shelfX}" y="${HOMES[0][1] + r + 14}" width="${shelfWidth + 40}"/>
        <part name="kit/box" x="${shelfX}" y="${HOMES[0][1] + r + 6}" width="${shelfWidth}" height="28" radius="14" fill="{{darker(wood, .25)}}"/>
        <part name="kit/box" x="${shelfX}" y="${HOMES[0][1] + r}" width="${shelfWidth}" height="26" radius="13" fill="{{wood}}"/>
      </part>
    </svg>`,
  'ball.png': whiteBall(BALL),
  'shine.png': `
    <svg width="${BALL}" height="${BALL}" viewBox="${-r} ${-r} ${BALL} ${BALL}">
      <ellipse cx="-16" cy="-24" rx="26" ry="15" transform="rotate(-30 -16 -24)" fill="#fff"/>
      <circle cx="22" cy="-34" r="6" fill="#fff"/>
    </svg>`,
});
