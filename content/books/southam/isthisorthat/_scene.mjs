import { BUTTON, BUTTONS, GROUPS, OBJECT } from './_things.mjs';

const objects = Object.entries(GROUPS).flatMap(([group, names]) =>
  names.map((name) => `<object group="${group}" width="${OBJECT.width}" height="${OBJECT.height}">${name}.png</object>`));
const buttons = Object.entries(BUTTONS).map(([group, [x, y]]) =>
  `<button group="${group}" left="${x}" top="${y}" width="${BUTTON}" height="${BUTTON}">{{id}}/${group}.png</button>`);

export default () => `
<part name="page/page">
  <part name="page/game" gamemodule="perception.isthisorthat">
    <objects left="${OBJECT.x}" top="${OBJECT.y}">${objects.join('')}</objects>
    <buttons>${buttons.join('')}</buttons>
    <part name="page/character" animal="mono" left="160" top="845" scale="0.075" flip="true"/>
    <part name="page/sounds"/>
  </part>
  <part name="page/progressbar"/>
</part>`;
