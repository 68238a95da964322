import { ICON, MANDALA, MENU, OPTION, OPTION_GAP, PAPER, PAPERS, PENS, SECTOR, SIZES, STRIP_RIGHT, TOOLS, stripWidth, toolY } from './_layout.mjs';

const strip = (tool, values, picture, type) => {
  const width = stripWidth(values.length);
  const options = values
    .map((value, i) => {
      const x = -width + 14 + OPTION_GAP * (i + 0.5);
      return `<option left="${x}" top="0" width="${OPTION}" height="${OPTION}" value="${value}"${type ? ` type="${type}"` : ''}>{{id}}/${picture(value, i)}</option>`;
    })
    .join('');
  return `<backgroundimage left="${-width / 2}" top="0" width="${width}" height="${OPTION + 24}">{{id}}/strip${values.length}.png</backgroundimage>
          <options left="${STRIP_RIGHT}" top="${toolY(TOOLS.indexOf(tool))}">${options}</options>`;
};

const tool = (id, i) => `
  <tool id="${id}">
    <icon left="0" top="${toolY(i)}" width="${ICON}" height="${ICON}">{{id}}/tool_${id}.png</icon>
    ${id === 'color' ? strip(id, PENS, () => 'ring.png', 'color') : ''}
    ${id === 'paper' ? strip(id, PAPERS, () => 'ring.png', 'color') : ''}
    ${id === 'pencilsize' ? strip(id, SIZES, (_, n) => `size${n}.png`) : ''}
  </tool>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="paintandcolor.mandalas">
      <paper left="${MANDALA.x}" top="${MANDALA.y}" width="${PAPER}" height="${PAPER}">{{id}}/paper.png</paper>
      <mandala left="${MANDALA.x}" top="${MANDALA.y}" width="${SECTOR}" height="${SECTOR}" mask="{{id}}/mask.png">{{id}}/mandala.png</mandala>
      <menu left="${MENU.x}" top="${MENU.y}">
        <backgroundimage left="0" top="0" width="${ICON + 40}" height="${TOOLS.length * 122 + 20}">{{id}}/menu.png</backgroundimage>
        <tools>${TOOLS.map(tool).join('')}</tools>
      </menu>
      <part name="page/character" animal="zebra" left="1035" top="850" scale="0.075"/>
      <part name="page/sounds"/>
    </part>
  </part>`;
