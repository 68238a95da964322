import { NUMBERS, SETS, SIZE } from './_things.mjs';

const object = (name) => ([x, y]) =>
  `<object left="${x}" top="${y - SIZE / 2}" width="${SIZE}" height="${SIZE}">{{id}}/${name}.png</object>`;
const puzzle = ({ name, places }) => `<puzzle><objects>${places.map(object(name)).join('')}</objects></puzzle>`;

export default () => `
<part name="page/page">
  <part name="page/game" gamemodule="maths.countitems" rewardid="cervatillo" random="1">
    <numberspositions>${NUMBERS.map(([x, y]) => `<position x="${x}" y="${y}"/>`).join('')}</numberspositions>
    <numberbutton width="150" height="150">{{id}}/numberbutton.png
      <text width="0" top="-4" font="Nunito-Black" fontsize="84" color="#ffffff"/>
    </numberbutton>
    <puzzles>${SETS.map(puzzle).join('')}</puzzles>
    <part name="page/character" animal="cervatillo" left="170" top="860" scale="0.085" flip="true"/>
    <part name="page/sounds"/>
  </part>
  <part name="page/progressbar"/>
</part>`;
