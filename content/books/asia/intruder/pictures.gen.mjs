// Each thing on a cream tile, all alike, so that only what the picture shows tells the odd one out.
import { GROUPS, TILE } from './_groups.mjs';

const tile = (name) => `
  <svg width="${TILE * 2}" height="${TILE * 2}" viewBox="${-TILE / 2} ${-TILE / 2} ${TILE} ${TILE}">
    <part name="kit/tile" width="${TILE}" color="#fff8e7"><stock name="${name}" size="${TILE * 0.66}"/></part>
  </svg>`;

export default () => Object.fromEntries(GROUPS.flat().map((name) => [`${name}.png`, tile(name)]));
