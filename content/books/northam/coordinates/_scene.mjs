import { BOARD, COLOURS, HOMES, POT, POTS } from './_layout.mjs';
import { CHARACTER } from './_layout.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="perception.placeincoordinatesbycoloraddition" iterations="5">
      <initialpositions>${HOMES.map(([x, y]) => `<position x="${x}" y="${y}"/>`).join('')}</initialpositions>
      <objects>${POTS.map(
        ([a, b]) => `<item width="${POT}" height="${POT}" colora="${a}" colorb="${b}">{{id}}/pot_${a}_${b}.png</item>`,
      ).join('')}</objects>
      <board width="${BOARD.cell}" height="${BOARD.cell}" maxwidth="${BOARD.fit}" maxheight="${BOARD.fit}"
             colors="${COLOURS.join(',')}" left="${BOARD.x}" top="${BOARD.y}">{{id}}/cell.png</board>
      <puzzles>
        <repeat each="4 5 6 5 6"><puzzle rows="3" columns="3" numobjects="{{item}}"/></repeat>
      </puzzles>
      <part name="page/checkbutton"/>
      <part name="page/character" animal="mapache" left="${CHARACTER.x}" top="${CHARACTER.y}" scale="0.055"/>
      <part name="page/sounds" common="snap"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
