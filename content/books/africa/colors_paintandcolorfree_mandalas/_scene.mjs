import { toolsMenu } from '../../../_parts/toolsmenu.mjs';
import { MANDALA, PAPER, SECTOR, TOOLS } from './_layout.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="paintandcolor.mandalas">
      <paper left="${MANDALA.x}" top="${MANDALA.y}" width="${PAPER}" height="${PAPER}">{{id}}/paper.png</paper>
      <mandala left="${MANDALA.x}" top="${MANDALA.y}" width="${SECTOR}" height="${SECTOR}" mask="{{id}}/mask.png">{{id}}/mandala.png</mandala>
      ${toolsMenu(TOOLS)}
      <part name="page/character" animal="zebra" left="1035" top="850" scale="0.075"/>
      <part name="page/sounds"/>
    </part>
  </part>`;
