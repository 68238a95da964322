// The two group buttons, the sea's waves on blue and a tree on green, and the waterfall's pool with the animal's card.
import { BUTTON, OBJECT } from './_things.mjs';

const button = (color, stock) => `
  <svg width="${BUTTON * 2}" height="${BUTTON * 2}" viewBox="${-BUTTON / 2} ${-BUTTON / 2} ${BUTTON} ${BUTTON}">
    <part name="kit/tile" width="${BUTTON}" color="${color}"><stock name="${stock}" size="${BUTTON * 0.62}"/></part>
  </svg>`;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/waterfall" time="morning">
        <part name="kit/panel" x="${OBJECT.x}" y="${OBJECT.y}" width="${OBJECT.width + 80}" height="${OBJECT.height + 70}"/>
      </part>
    </svg>`,
  'water.png': button('{{blue}}', 'water-wave'),
  'land.png': button('{{green}}', 'deciduous-tree'),
});
