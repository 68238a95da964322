import { BEAM, CHECK, creators, PIVOT, PLACES, ROUNDS, SIZE, SLOTS } from './_board.mjs';

const positions = (list) => list.map(([x, y]) => `<position x="${x}" y="${y}"/>`).join('');

export default () => `
<part name="page/page">
  <part name="page/game" gamemodule="maths.scalebalance" random="1">
    <statementpositions>${positions(PLACES)}</statementpositions>
    <solutionpositions>${positions(SLOTS)}</solutionpositions>
    <scale left="${PIVOT.x}" top="${PIVOT.y}" width="${BEAM.width}" height="${BEAM.height}">{{id}}/beam.png</scale>
    <puzzles>${ROUNDS.map((kinds) => `<puzzle>${kinds.map(([kind, min, max], i) =>
      `<object min="${min}" max="${max}" left="${creators(kinds.length)[i][0]}" top="${creators(kinds.length)[i][1]}" width="${SIZE}" height="${SIZE}">{{id}}/${kind}.png</object>`).join('')}</puzzle>`).join('')}
    </puzzles>
    <checkbutton left="${CHECK.x}" top="${CHECK.y}" width="${CHECK.size}" height="${CHECK.size}">checkbutton.png</checkbutton>
    <part name="page/character" animal="koala" left="95" top="840" scale="0.045" flip="true"/>
    <part name="page/playbutton"/>
    <part name="page/sounds" common="snap"/>
  </part>
  <part name="page/progressbar"/>
</part>`;
