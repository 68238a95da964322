import { ANSWER, BOX, COLOURS, DOT, MODEL, OFFSET, PALETTE } from './_layout.mjs';
import { CHARACTER } from './_layout.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="perception.simetrycolordots" iterations="5">
      <dots offsetx="${OFFSET}" offsety="${OFFSET}" leftgroupx="${MODEL[0]}" leftgroupy="${MODEL[1]}"
            rightgroupx="${ANSWER[0]}" rightgroupy="${ANSWER[1]}" maxwidth="${BOX.width}" maxheight="${BOX.height}">
        ${COLOURS.map((colour, i) => `<dot left="${PALETTE[i][0]}" top="${PALETTE[i][1]}" width="${DOT}" height="${DOT}">{{id}}/dot_${colour}.png</dot>`).join('')}
      </dots>
      <whitedot width="${DOT}" height="${DOT}">{{id}}/whitedot.png</whitedot>
      <puzzles>
        <puzzle rows="2" columns="2"/>
        <puzzle rows="2" columns="3"/>
        <repeat count="3"><puzzle rows="3" columns="3"/></repeat>
      </puzzles>
      <part name="page/checkbutton"/>
      <part name="page/character" animal="tigre" left="${CHARACTER.x}" top="${CHARACTER.y}" scale="0.06" flip="true"/>
      <part name="page/sounds" common="snap"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
