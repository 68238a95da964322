// The two group buttons: the sea's waves on blue, and a tree on green.
import { BUTTON } from './_things.mjs';

const button = (color, stock) => `
  <svg width="${BUTTON * 2}" height="${BUTTON * 2}" viewBox="${-BUTTON / 2} ${-BUTTON / 2} ${BUTTON} ${BUTTON}">
    <part name="kit/tile" width="${BUTTON}" color="${color}"><stock name="${stock}" size="${BUTTON * 0.62}"/></part>
  </svg>`;

export default () => ({
  'water.png': button('{{blue}}', 'water-wave'),
  'land.png': button('{{green}}', 'deciduous-tree'),
});
