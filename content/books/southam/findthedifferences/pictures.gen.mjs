import { drawThings } from '../../../_parts/tableau.mjs';
import { APART, FRAME, HALF, SIZE, readPuzzles } from './_puzzles.mjs';

const half = (things, index) => `
  <g transform="translate(${FRAME + index * APART} ${FRAME})">
    <use href="#edge" stroke="{{darker(wood)}}" stroke-width="${2 * FRAME}"/>
    <use href="#edge" stroke="{{lighter(wood, .15)}}" stroke-width="${2 * FRAME - 6}"/>
    <g clip-path="url(#inside)"><use href="#shared"/>${drawThings(things)}</g>
    <use href="#edge" stroke="{{cream}}" stroke-width="4"/>
  </g>`;

// What the halves share is drawn once, or its randomly strewn grass and pebbles would differ too.
const picture = ({ place, both, halves }) => `
  <svg width="${SIZE.width}" height="${SIZE.height}">
    <defs>
      <rect id="edge" width="${HALF.width}" height="${HALF.height}" rx="26" fill="none"/>
      <clipPath id="inside"><rect width="${HALF.width}" height="${HALF.height}" rx="26"/></clipPath>
      <g id="shared">${place}${drawThings(both)}</g>
    </defs>
    ${halves.map(half).join('')}
  </svg>`;

export default ({ yaml }) => Object.fromEntries(readPuzzles(yaml).map((puzzle) => [puzzle.file, picture(puzzle)]));
