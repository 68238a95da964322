import { GROUPS, SLOTS, TILE } from './_groups.mjs';

const item = (name, [x, y]) => `<item left="${x}" top="${y}" width="${TILE}" height="${TILE}">{{id}}/${name}.png</item>`;
const group = (names) => `<group>${names.map((name, slot) => item(name, SLOTS[slot])).join('')}</group>`;

export default () => `
<part name="page/page">
  <part name="page/game" gamemodule="perception.intruder">
    <groups>${GROUPS.map(group).join('')}</groups>
    <part name="page/character" animal="panda" left="1150" top="845" scale="0.075"/>
    <part name="page/sounds"/>
  </part>
  <part name="page/progressbar"/>
</part>`;
