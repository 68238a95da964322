import { BASKET, OBJECTS } from './_shop.mjs';

// A market stall in the Andes: the animals of the shop stand on the left, each on its shadow, the basket waits on the
// right, and the board between them counts what is in it.
const background = `<svg width="1332" height="960">
  <part name="scenery/andes" time="morning">
    <part name="kit/panel" x="730" y="370" width="430" height="330" color="#fffdf4" frame="{{wood}}" border="14" radius="40"/>
    <part name="kit/shadow" x="${BASKET.left}" y="${BASKET.top + 80}" width="300" height="40"/>
    <stock name="basket" x="${BASKET.left}" y="${BASKET.top}" size="260"/>
    ${OBJECTS.map(({ left, top }) => `<part name="kit/shadow" x="${left}" y="${top + 4}" width="180"/>`).join('')}
  </part>
</svg>`;

const animal = ({ card }) =>
  `<svg width="300" height="240" viewBox="0 0 150 120"><animal name="${card}" x="75" y="116" size="110" width="140"/></svg>`;
const mark = (color, sign) =>
  `<svg width="300" height="300" viewBox="-75 -75 150 150"><part name="kit/roundbutton" color="${color}" sign="${sign}" scale="1.4"/></svg>`;
// The list: a sheet of paper pinned to a board.
const list = `<svg width="541" height="440" viewBox="-270.5 -220 541 440">
  <part name="kit/panel" width="531" height="430" color="#fffdf4" frame="{{wood}}" border="14" radius="40"/>
  <repeat count="5"><path d="M-220 {{-120 + 60 * i}}h440" stroke="#cfe3f5" stroke-width="4"/></repeat>
  <circle cy="-196" r="14" fill="{{red}}" stroke="{{darker(red)}}" stroke-width="3"/>
</svg>`;

export default () =>
  Object.fromEntries([
    ...OBJECTS.map((each) => [`${each.name}.png`, animal(each)]),
    ['ok.png', mark('{{green}}', 'ok')],
    ['ko.png', mark('{{red}}', 'close')],
    ['list.png', list],
    ['background.jpg', background],
  ]);
