import { OBJECT, PUZZLES, THINGS } from './_sizes.mjs';

const attributes = (puzzle) => Object.entries(puzzle).map(([key, value]) => `${key}="${value}"`).join(' ');

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="sortandclassify.sortnumbersbyobjectsize" iterations="5">
      <objects>${THINGS.map((name) => `<item left="0" top="0" width="${OBJECT}" height="${OBJECT}">{{id}}/${name}.png</item>`).join('')}</objects>
      <textstyle left="0" top="0" width="0" font="Nunito-Black" fontsize="60" color="{{ink}}" stroke="5" strokecolor="#ffffff" forcefont="1"/>
      <puzzles>${PUZZLES.map((puzzle) => `<puzzle ${attributes(puzzle)}/>`).join('')}</puzzles>
      <part name="page/character" animal="narval" left="1150" top="800" scale="0.065"/>
      <part name="page/sounds" common="snap completed"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
