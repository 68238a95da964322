import { pieces } from './_branch.mjs';

const item = ({ file, x, y, width, height }) =>
  `<item type="image" left="${x + width / 2}" top="${y + height / 2}" width="${width}" height="${height}">{{id}}/${file}</item>`;

export default () => `<part name="page/page">
  <part name="page/game" gamemodule="arcade.savethesloth" rewardid="perezoso">
    <branches>${pieces.map(item).join('')}</branches>
    <leveltext width="900" font="Lobster1.4" fontsize="130" color="#ffffff" stroke="5" strokecolor="{{ink}}"/>
    <part name="page/sounds" common="levelup takecard destroychainsaw=boing slothfalling=fall">
      <file id="chainsaw">{{id}}/chainsaw.mp3</file>
      <file id="cut">{{id}}/cut.mp3</file>
    </part>
  </part>
</part>`;
