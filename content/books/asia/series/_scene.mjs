import { CELL, CELLS, SETS, SIZE, SQUARE, sources } from './_board.mjs';

// The cells are listed from the last to the first.
export default () => `
<part name="page/page">
  <part name="page/game" gamemodule="maths.series" random="1">
    <seriespositions>${[...CELLS].reverse().map(([x, y]) => `<position x="${x}" y="${y}"/>`).join('')}</seriespositions>
    <puzzles>${SETS.map(({ kinds, length }) => `
      <puzzle serielength="${length}" min="2" max="3">
        ${kinds.map((kind, i) => `<item left="${sources(kinds.length)[i][0]}" top="${sources(kinds.length)[i][1]}" width="${SIZE}" height="${SIZE}">{{id}}/${kind}.png</item>`).join('')}
        <square width="${SQUARE}" height="${SQUARE}">{{id}}/square.png</square>
        <endsquare width="${CELL.width}" height="${CELL.height}">{{id}}/cell.png</endsquare>
      </puzzle>`).join('')}
    </puzzles>
    <part name="page/character" animal="gallo" left="150" top="840" scale="0.06" flip="true"/>
    <part name="page/playbutton"/>
    <part name="page/sounds"/>
  </part>
  <part name="page/progressbar"/>
</part>`;
