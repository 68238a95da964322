import { DRAWINGS } from './_drawings.mjs';
import { BUTTONS, DRAWING, REFERENCE, REFERENCE_PANEL, RING } from './_layout.mjs';

const drawing = ({ id, series }) => `<drawing id="${id}"${series ? ` serielength="${series}"` : ''}/>`;
const button = ({ color, x, y }) => `<button color="${color}" x="${x}" y="${y}"/>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="paintandcolor.colourasreference" rewardid="elefante" iterations="5">
      <drawings path="{{id}}/drawings/" left="${DRAWING.x}" top="${DRAWING.y}" width="${DRAWING.size}" height="${DRAWING.size}">
        ${DRAWINGS.map(drawing).join('')}
      </drawings>
      <reference x="${REFERENCE.x}" y="${REFERENCE.y}" scalefactor="${REFERENCE.scale}">
        <board left="${REFERENCE_PANEL.x}" top="${REFERENCE_PANEL.y}" width="${REFERENCE_PANEL.size}" height="${REFERENCE_PANEL.size}">{{id}}/board.png</board>
      </reference>
      <menu>
        <basebutton width="${RING}" height="${RING}">{{id}}/ring.png</basebutton>
        <basebuttonselected width="${RING}" height="${RING}">{{id}}/ringselected.png</basebuttonselected>
        <buttons>${BUTTONS.map(button).join('')}</buttons>
      </menu>
      <part name="page/checkbutton"/>
      <part name="page/character" animal="elefante" left="215" top="842" scale="0.085" flip="true"/>
      <part name="page/sounds" common="brush"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
