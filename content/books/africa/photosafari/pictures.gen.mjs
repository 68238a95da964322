import { LAYERS } from './_safari.mjs';

const [middle, near] = LAYERS;

// The far plain is calm; what hides the animals stands in the two layers in front of it.
const sky = `
  <svg width="1332" height="960">
    <part name="nature/landscape" time="day" sun="1010">
      <part name="nature/cloud" x="520" y="250" scale=".8"/>
      <part name="nature/volcano" x="690" y="540" width="980" height="250" color="#a5a8dc"/>
      <part name="nature/hill" line="522 512 530 518" color="#cbd9a0"/>
      <part name="nature/haze" amount=".45" color="#e6ecc8">
        <part name="nature/acacia" x="620" y="534" scale=".22"/>
        <part name="nature/acacia" x="860" y="536" scale=".18"/>
      </part>
      <part name="nature/birds" x="880" y="300"/>
    </part>
  </svg>`;

const middleLayer = `
  <svg width="1332" height="${960 - middle.top}" viewBox="0 ${middle.top} 1332 ${960 - middle.top}">
    <part name="nature/hill" line="576 564 580 568" color="#e8d688" to="#d8b35a"/>
    ${middle.trees.map(({ x, y }, i) => `<part name="nature/acacia" x="${x}" y="${y}" scale=".9" flip="${i > 0}" color="#82b552"/>`).join('')}
    ${middle.bushes.map(({ x, y }) => `<part name="nature/bush" x="${x}" y="${y}" scale="1.55" color="#8ab348"/>`).join('')}
    <part name="nature/grass" x="640" y="604" scale="1.2" color="#b8a04a"/>
  </svg>`;

const nearLayer = `
  <svg width="1332" height="${960 - near.top}" viewBox="0 ${near.top} 1332 ${960 - near.top}">
    <part name="nature/hill" line="836 826 840 830" color="#f5cf68" to="#dfa040"/>
    <part name="nature/ground" top="850" grass="#c9962e" pebbles="#cf9c58" shade="#a0601c"/>
    ${near.rocks.map(({ x, y }) => `<part name="nature/rock" x="${x}" y="${y}" scale="2.7" color="#c2a184"/>`).join('')}
    ${near.rocks.map(({ x, y }) => `<part name="nature/grass" x="${x - 150}" y="${y + 6}" scale="2.2" color="#8ab848"/>`).join('')}
    <part name="nature/grass" x="30" y="962" scale="3.2" color="#6fae42"/>
    <part name="nature/grass" x="1300" y="962" scale="3.2" color="#6fae42"/>
  </svg>`;

// A round-cornered card for the icon of the wanted animal.
const wanted = `
  <svg width="175" height="175" viewBox="-87.5 -87.5 175 175">
    <part name="kit/box" y="4" width="170" height="166" radius="34" fill="{{darker(orange)}}"/>
    <part name="kit/box" width="170" height="166" radius="34" fill="{{orange}}"/>
    <part name="kit/box" x="-4" y="-4" width="134" height="134" radius="24" fill="{{cream}}"/>
  </svg>`;

// The photo's frame: its window is 256.5 x 228, with the middle of its upper edge 135 above the centre.
const frame = `
  <svg width="290" height="340" viewBox="-145 -170 290 340">
    <rect x="-138" y="-160" width="282" height="330" rx="10" fill="#5a3b1c" opacity=".25"/>
    <rect x="-141" y="-166" width="282" height="330" rx="10" fill="#fffdf6" stroke="#e6dcc4" stroke-width="3"/>
    <rect x="-128.25" y="-135" width="258.5" height="229" fill="#3b3355"/>
    <rect x="-40" y="-178" width="80" height="30" fill="#f4e3a1" opacity=".85" transform="rotate(-4)"/>
  </svg>`;

export default () => ({
  'background.jpg': sky,
  [middle.file]: middleLayer,
  [near.file]: nearLayer,
  'animaltofindbg.png': wanted,
  'photobg.png': frame,
});
