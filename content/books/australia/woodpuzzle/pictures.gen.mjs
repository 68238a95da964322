import { ANIMALS, BOARD, EDGE, PIECE } from './_wood.mjs';

// An animal cut out of a plank: its stock picture on wood that follows its outline, EDGE units wide. The hollow in
// the board and the shadow are that same outline in other colours, so a piece always fits its hollow exactly.
// Twice as many pixels as units.
const square = (body) => `
  <svg width="${PIECE * 2}" height="${PIECE * 2}" viewBox="${-PIECE / 2} ${-PIECE / 2} ${PIECE} ${PIECE}">${body}</svg>`;
const size = PIECE - 2 * EDGE - 8;
const animal = (name) => `<stock name="${name}" size="${size}"/>`;
const outline = (id, color, opacity = 1) => `
  <filter id="${id}" x="-20%" y="-20%" width="140%" height="140%">
    <feMorphology in="SourceAlpha" operator="dilate" radius="${EDGE}" result="grown"/>
    <feFlood flood-color="${color}" flood-opacity="${opacity}"/>
    <feComposite in2="grown" operator="in"/>
  </filter>`;

const piece = (name) =>
  square(`
    ${outline('wood', '{{wood}}')}${outline('rim', '{{darker(wood)}}')}
    <g filter="url(#rim)" transform="translate(0 3)">${animal(name)}</g>
    <g filter="url(#wood)">${animal(name)}</g>
    ${animal(name)}`);
const hollow = (name) => square(`${outline('hollow', '#5b3a1e')}<g filter="url(#hollow)">${animal(name)}</g>`);
const shadow = (name) => square(`${outline('shadow', '{{ink}}', 0.3)}<g filter="url(#shadow)">${animal(name)}</g>`);

const board = `
  <svg width="${BOARD.width * 2}" height="${BOARD.height * 2}" viewBox="0 0 ${BOARD.width} ${BOARD.height}">
    <rect x="6" y="14" width="${BOARD.width - 12}" height="${BOARD.height - 16}" rx="40" fill="{{ink}}" opacity=".25"/>
    <rect x="6" y="6" width="${BOARD.width - 12}" height="${BOARD.height - 16}" rx="40" fill="{{darker(wood)}}"/>
    <rect x="16" y="14" width="${BOARD.width - 32}" height="${BOARD.height - 34}" rx="32" fill="{{lighter(wood, 0.2)}}"/>
    <g stroke="{{wood}}" stroke-width="3" fill="none" opacity=".7">
      <repeat count="9"><path d="M30 {{40 + i * 52}}q{{160 + random(0, 120)}} {{random(-14, 14)}} ${BOARD.width - 60} {{random(-10, 10)}}"/></repeat>
    </g>
    <circle cx="46" cy="44" r="9" fill="{{darker(wood)}}"/><circle cx="${BOARD.width - 46}" cy="44" r="9" fill="{{darker(wood)}}"/>
    <circle cx="46" cy="${BOARD.height - 64}" r="9" fill="{{darker(wood)}}"/><circle cx="${BOARD.width - 46}" cy="${BOARD.height - 64}" r="9" fill="{{darker(wood)}}"/>
  </svg>`;

export default () => ({
  'board.png': board,
  ...Object.fromEntries(
    ANIMALS.flatMap(({ name }) => [
      [`${name}.png`, piece(name)],
      [`${name}-hollow.png`, hollow(name)],
      [`${name}-shadow.png`, shadow(name)],
    ]),
  ),
});
