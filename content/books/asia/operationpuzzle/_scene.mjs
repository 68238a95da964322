import { HOMES, PICTURE, PICTURES, PLACES, TEXT, TILE } from './_board.mjs';

// Four pairs a round; the game keeps the maximum high enough that their results all differ.
export default () => `
<part name="page/page">
  <part name="page/game" gamemodule="maths.operationpuzzle">
    <initialpositions>${HOMES.map(([x, y]) => `<position x="${x}" y="${y}"/>`).join('')}</initialpositions>
    <finalpositions>${PLACES.map(([x, y]) => `<position x="${x}" y="${y}"/>`).join('')}</finalpositions>
    <backgrounds>${Object.keys(PICTURES).map((name) => `<item type="image" left="${PICTURE.x}" top="${PICTURE.y}" width="${PICTURE.width}" height="${PICTURE.height}">{{id}}/${name}.png</item>`).join('')}</backgrounds>
    <piecebase width="${TILE.width}" height="${TILE.height}">{{id}}/tile.png</piecebase>
    <textstyle textx="0" texty="-8" width="0" font="Nunito-Black" fontsize="${TEXT.size}" color="{{ink}}" forcefont="1"/>
    <puzzles>
      <puzzle operations="addition" min="1" max="5"/>
      <puzzle operations="addition" min="1" max="7"/>
      <puzzle operations="substraction" min="1" max="6"/>
      <puzzle operations="addition,substraction" min="1" max="8"/>
      <puzzle operations="addition,substraction" min="1" max="9"/>
    </puzzles>
    <part name="page/character" animal="tigre" left="130" top="840" scale="0.06" flip="true"/>
    <part name="page/playbutton"/>
    <part name="page/sounds" common="completed"/>
  </part>
  <part name="page/progressbar"/>
</part>`;
