import { CHECK, COLORS, FIRST, HOMES, KINDS, NUMBER, OBJECTS, ROW, ROWS, SIZE, SPOT } from './_board.mjs';

export default () => `
<part name="page/page">
  <part name="page/game" gamemodule="maths.countitemsanddragnumber">
    <objects>${KINDS.map((kind) => `<item width="${SIZE}" height="${SIZE}">{{id}}/${kind}.png</item>`).join('')}</objects>
    <resultbg left="${FIRST.x}" top="${FIRST.y}" width="${ROW.width}" height="${ROW.height}"
              objectsareax="${OBJECTS.width}" objectsareay="${OBJECTS.height}"
              objectsoffsetx="${OBJECTS.offset}" objectsoffsety="0"
              solutionoffsetx="${SPOT.x}" solutionoffsety="0">{{id}}/row.png</resultbg>
    <solutionspot width="${SPOT.size}" height="${SPOT.size}">{{id}}/spot.png</solutionspot>
    <numberbg width="${NUMBER}" height="${NUMBER}">{{id}}/number.png</numberbg>
    <textstyle width="0" top="-6" font="Nunito-Black" fontsize="88" colors="${COLORS.join(',')}"/>
    <initialpositions>${HOMES.map(([x, y]) => `<pos x="${x}" y="${y}"/>`).join('')}</initialpositions>
    <puzzles><puzzle max="5" numcolumns="${ROWS}"/></puzzles>
    <checkbutton left="${CHECK.x}" top="${CHECK.y}" width="${CHECK.size}" height="${CHECK.size}">checkbutton.png</checkbutton>
    <part name="page/character" animal="koala" left="120" top="830" scale="0.045" flip="true"/>
    <part name="page/playbutton"/>
    <part name="page/sounds" common="snap"/>
  </part>
  <part name="page/progressbar"/>
</part>`;
