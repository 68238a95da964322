import { CHECK, HOLLOWS, HOMES, SIGN, STONE, STONES } from './_board.mjs';

// Three operations a round, so every @max is 4 at least and no two results are the same.
export default () => `
<part name="page/page">
  <part name="page/game" gamemodule="maths.matchoperations">
    <finalpositions>${HOLLOWS.map(([x, y]) => `<position x="${x}" y="${y}"/>`).join('')}</finalpositions>
    <initialpositions>${HOMES.map(([x, y]) => `<position x="${x}" y="${y}"/>`).join('')}</initialpositions>
    <operationbackgrounds>${STONES.map((_, i) => `<operationbg width="${STONE.width}" height="${STONE.height}">{{id}}/stone${i}.png</operationbg>`).join('')}</operationbackgrounds>
    <operationsign width="${SIGN.width}" height="${SIGN.height + 80}" offsetx="${-SIGN.width / 2 + SIGN.hollow / 2}" offsety="40">{{id}}/sign.png</operationsign>
    <textstyle offsetx="${SIGN.text}" offsety="0" width="0" font="Nunito-Black" fontsize="92" color="{{ink}}" forcefont="1"/>
    <stonetextstyle width="0" top="-4" font="Nunito-Black" fontsize="64" color="{{ink}}" forcefont="1"/>
    <puzzles>
      <puzzle operations="addition" resulttype="value" max="5"/>
      <puzzle operations="addition" resulttype="value" max="7"/>
      <puzzle operations="substraction" resulttype="value" max="6"/>
      <puzzle operations="addition,substraction" resulttype="value" max="8"/>
      <puzzle operations="addition" resulttype="value,operation" max="9"/>
    </puzzles>
    <checkbutton left="${CHECK.x}" top="${CHECK.y}" width="${CHECK.size}" height="${CHECK.size}">checkbutton.png</checkbutton>
    <part name="page/character" animal="zebra" left="170" top="830" scale="0.08" flip="true"/>
    <part name="page/playbutton"/>
    <part name="page/sounds" common="snap completed"/>
  </part>
  <part name="page/progressbar"/>
</part>`;
