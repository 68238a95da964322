import { toolsMenu } from '../../../_parts/toolsmenu.mjs';
import { PAPER, RING, RING_SIZE, TOOLS } from './_layout.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="paintandcolor.spirograph">
      <paper left="${RING.x}" top="${RING.y}" width="${PAPER}" height="${PAPER}">{{id}}/paper.png</paper>
      <spirograph left="${RING.x}" top="${RING.y}" outerringradius="${RING.radius}">
        <outerringimage width="${RING_SIZE}" height="${RING_SIZE}">{{id}}/ring_outer.png</outerringimage>
        <innercircleimage>{{id}}/wheel.png</innercircleimage>
      </spirograph>
      ${toolsMenu(TOOLS)}
      <part name="page/character" animal="gallo" left="1000" top="850" scale="0.07"/>
      <part name="page/sounds"/>
    </part>
  </part>`;
